// The program's settings file of the user (~/.config/zorvin/zorvin.conf).
#pragma once

#include <QSettings>

// Named here rather than by the application, so that every way of starting the program finds
// the same file.
QSettings OpenUserSettings();
