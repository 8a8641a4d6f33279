#include "MessageBoxes.h"

#include "AppTitle.h"

#include <QMessageBox>

void ShowMessageBox(QWidget* parent, TMessageIcon icon, const QString& text)
{
    const QMessageBox::Icon boxIcon = icon == TMessageIcon::Error         ? QMessageBox::Critical
                                      : icon == TMessageIcon::Information ? QMessageBox::Information
                                                                          : QMessageBox::Warning;
    QMessageBox box(boxIcon, AppTitle(), text, QMessageBox::Ok, parent);
    RunModal(box);
}

TMessageBoxRecorder::TMessageBoxRecorder()
    : Answerer(AnswerDialogsOf<QMessageBox>([this](QMessageBox& box) {
          const TMessageIcon icon = box.icon() == QMessageBox::Critical      ? TMessageIcon::Error
                                    : box.icon() == QMessageBox::Information ? TMessageIcon::Information
                                                                             : TMessageIcon::Warning;
          Shown.push_back({icon, box.text()});
          if (OnShown)
              OnShown(Shown.back());
          return int(QMessageBox::Ok);
      }))
{
}
