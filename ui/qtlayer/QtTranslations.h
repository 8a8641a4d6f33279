// Qt's own texts (file dialog, standard buttons, context menus of edits) in Russian, to match the
// rest of the program.
#pragma once

class QCoreApplication;

// Loads Qt's Russian translation from where Qt keeps its translations and installs it in
// application. Returns false, leaving Qt's English texts, when the translation is not installed.
bool InstallQtTranslations(QCoreApplication& application);
