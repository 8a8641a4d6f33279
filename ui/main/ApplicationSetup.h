// What the program sets on its application object before any window opens: its name, icon,
// the language of its texts and the desktop entry it belongs to.
#pragma once

class QApplication;

// Sets no display name: Qt would add one to every window's caption, and each window's caption
// is to be exactly its own.
void SetUpApplication(QApplication& application);
