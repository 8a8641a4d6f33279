// Forms and controls placed at fixed places on them, named so that tests can find them.
#pragma once

#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// A dialog of fixed size with its name and caption.
void SetUpDialog(QDialog& dialog, const char* name, const QString& caption);

// A button that Enter does not press unless it is made the form's default.
QPushButton* AddButton(QWidget* form, const char* name, const QString& caption, const QRect& place);

// The least width at which the button shows its caption whole, measured by its font and style:
// fixed places are drawn for the Russian captions, and longer ones widen their buttons.
int CaptionWidth(const QPushButton& button);

QLabel* AddLabel(QWidget* form, const char* name, const QString& caption, const QRect& place);
