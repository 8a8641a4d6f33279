// The program's icon for its windows, in every size it is drawn at.
#pragma once

#include <QIcon>

QIcon ApplicationIcon();
