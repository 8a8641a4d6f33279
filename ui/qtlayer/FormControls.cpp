#include "FormControls.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

QPushButton* AddButton(QWidget* form, const char* name, const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

QLabel* AddLabel(QWidget* form, const char* name, const QString& caption, const QRect& place)
{
    auto* label = new QLabel(caption, form);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

void SetUpDialog(QDialog& dialog, const char* name, const QString& caption)
{
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
}
