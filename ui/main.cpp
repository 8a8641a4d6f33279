#include "ApplicationIcon.h"
#include "HelpViewer.h"
#include "HelpWindow.h"
#include "Mains.h"
#include "QtTranslations.h"
#include "Strings.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QString::fromUtf8(Strings::AppTitle));
    application.setApplicationDisplayName(QString::fromUtf8(Strings::AppTitle));
    application.setWindowIcon(ApplicationIcon());
    InstallQtTranslations(application);
    // Lets the desktop match the windows to the menu entry and its icon.
    application.setDesktopFileName(QStringLiteral("zorvin"));
    SetHelpFile(QString::fromLatin1(HelpFileName));
    THelpWindow help;
    InstallHelpWindow(help);

    const std::unique_ptr<TMain> main = TMain::Create();
    if (!main)
        return EXIT_FAILURE;
    main->show();
    return application.exec();
}
