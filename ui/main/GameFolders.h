// The folder of the last game file opened or saved, remembered between runs so that the file
// dialog starts there the next time too.
#pragma once

#include <QString>

// Empty until a game file has been chosen: the file dialog then starts where Qt decides.
QString LoadGameFolder();
void SaveGameFolder(const QString& folder);
