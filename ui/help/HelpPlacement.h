// Where the help window goes when a window asks for it: beside that window rather than over it,
// so that both can be read and used at once.
#pragma once

#include <QRect>
#include <QSize>

// The frame rectangle, within the screen's available area, for a window of frame size wanted
// beside the owner's frame: on the first side (right, left, below, above) with room for all of
// it; else on the first with room for at least least, cut to that room; else, when no side has
// that much room, as near the owner's right side as the screen allows, over the owner.
QRect PlaceBeside(const QRect& owner, const QSize& wanted, const QSize& least, const QRect& screen);
