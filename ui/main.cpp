#include "ApplicationSetup.h"
#include "HelpViewer.h"
#include "HelpWindow.h"
#include "Mains.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetUpApplication(application);
    THelpWindow help;
    InstallHelpWindow(help);

    const std::unique_ptr<TMain> main = TMain::Create();
    if (!main)
        return EXIT_FAILURE;
    main->show();
    return application.exec();
}
