// The program's title: the application's name, the main window's caption and every message box's.
#pragma once

#include <QCoreApplication>
#include <QString>

inline QString AppTitle()
{
    return QCoreApplication::translate("AppTitle", "Зорвин");
}
