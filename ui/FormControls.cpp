/*
 * Builds a button as a child of the form, so Qt deletes it together with the form.
 */
#include "FormControls.h"

#include <QPushButton>

QPushButton* AddButton(QWidget* form, const char* name, const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}
