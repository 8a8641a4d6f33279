#include "MessageBoxes.h"

#include "Strings.h"

#include <QMessageBox>

void ShowMessageBox(QWidget* parent, TMessageIcon icon, const QString& text)
{
    const QMessageBox::Icon boxIcon =
        icon == TMessageIcon::Error ? QMessageBox::Critical : QMessageBox::Warning;
    QMessageBox box(boxIcon, QString::fromUtf8(Strings::AppTitle), text, QMessageBox::Ok, parent);
    RunModal(box);
}

TMessageBoxRecorder::TMessageBoxRecorder()
    : Answerer(AnswerDialogsOf<QMessageBox>([this](QMessageBox& box) {
          const TMessageIcon icon =
              box.icon() == QMessageBox::Critical ? TMessageIcon::Error : TMessageIcon::Warning;
          Shown.push_back({icon, box.text()});
          if (OnShown)
              OnShown(Shown.back());
          return int(QMessageBox::Ok);
      }))
{
}
