#include "ApplicationSetup.h"

#include "AppTitle.h"
#include "ApplicationIcon.h"
#include "HelpViewer.h"
#include "LanguageChoice.h"

#include <QApplication>

void SetUpApplication(QApplication& application)
{
    application.setApplicationName(AppTitle());
    application.setWindowIcon(ApplicationIcon());
    UseLanguage(ChosenLanguage(LoadLanguageChoice(), QLocale::system()));
    // Lets the desktop match the windows to the menu entry and its icon.
    application.setDesktopFileName(QStringLiteral("zorvin"));
    SetHelpFile(QString::fromLatin1(HelpFileName));
}
