#include "UpDowns.h"

#include <QToolButton>

#include <algorithm>

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

TUpDown::TUpDown(int min, int max, int position, QWidget* parent)
    : QWidget(parent), MinPosition(min), MaxPosition(max), CurrentPosition(std::clamp(position, min, max))
{
    UpButton = ArrowButton(Qt::UpArrow, this);
    DownButton = ArrowButton(Qt::DownArrow, this);
    connect(UpButton, &QToolButton::clicked, this, [this] { Click(TUpDownDirection::Up); });
    connect(DownButton, &QToolButton::clicked, this, [this] { Click(TUpDownDirection::Down); });
}

void TUpDown::SetPosition(int position)
{
    CurrentPosition = std::clamp(position, MinPosition, MaxPosition);
}

void TUpDown::Click(TUpDownDirection direction)
{
    const int step = direction == TUpDownDirection::Up ? 1 : -1;
    const int next = CurrentPosition + step;
    if (next < MinPosition || next > MaxPosition)
        return;
    CurrentPosition = next;
    if (OnClick)
        OnClick(direction);
}

void TUpDown::resizeEvent(QResizeEvent*)
{
    // The upper half is the up arrow, the lower half the down arrow.
    const int upperHeight = height() / 2;
    UpButton->setGeometry(0, 0, width(), upperHeight);
    DownButton->setGeometry(0, upperHeight, width(), height() - upperHeight);
}
