/*
 * Shows a modal message box, or hands the message to the active recorder and returns at once.
 */
#include "MessageBoxes.h"

#include "Strings.h"

#include <QMessageBox>

namespace {

TMessageBoxRecorder* ActiveRecorder = nullptr;

}  // namespace

void ShowMessageBox(QWidget* parent, TMessageIcon icon, const QString& text)
{
    if (ActiveRecorder) {
        ActiveRecorder->Shown.push_back({icon, text});
        return;
    }
    const QMessageBox::Icon boxIcon =
        icon == TMessageIcon::Error ? QMessageBox::Critical : QMessageBox::Warning;
    QMessageBox box(boxIcon, QString::fromUtf8(Strings::AppTitle), text, QMessageBox::Ok, parent);
    box.exec();
}

TMessageBoxRecorder::TMessageBoxRecorder() : Previous(ActiveRecorder)
{
    ActiveRecorder = this;
}

// Recorders nest like a stack, so they must be destroyed in the reverse order of their creation.
TMessageBoxRecorder::~TMessageBoxRecorder()
{
    ActiveRecorder = Previous;
}
