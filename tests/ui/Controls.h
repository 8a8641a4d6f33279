// The controls of a window found as a person finds them: by their names, never by the window's
// own members.
#pragma once

#include <QObject>
#include <QString>

// The control of that class and name in window; a missing one ends the test run at once, since
// every later step would be about something else.
template <typename TControl>
TControl* Find(const QObject& window, const char* name)
{
    auto* control = window.findChild<TControl*>(QString::fromLatin1(name));
    if (!control)
        qFatal("no %s named %s in %s", TControl::staticMetaObject.className(), name,
               qPrintable(window.objectName()));
    return control;
}
