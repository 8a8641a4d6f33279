#include "Edits.h"

#include <QFocusEvent>

namespace {

// Focus moving between controls, not the window being (de)activated or a menu popping up.
bool MovesBetweenControls(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (OnEnter && MovesBetweenControls(event))
        OnEnter();
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (OnExit && MovesBetweenControls(event))
        OnExit();
}
