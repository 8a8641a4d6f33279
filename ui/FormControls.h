// Controls placed at fixed places on a form, named so that tests can find them.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A button that Enter does not press unless it is made the form's default.
QPushButton* AddButton(QWidget* form, const char* name, const QString& caption, const QRect& place);

QLabel* AddLabel(QWidget* form, const char* name, const QString& caption, const QRect& place);
