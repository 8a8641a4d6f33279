#include "HelpPlacement.h"

#include <algorithm>

namespace {

enum class TSide { Right, Left, Below, Above };

constexpr TSide Sides[] = {TSide::Right, TSide::Left, TSide::Below, TSide::Above};

// The part of the screen on that side of the owner.
QRect RoomOn(TSide side, const QRect& owner, const QRect& screen)
{
    switch (side) {
    case TSide::Right:
        return QRect(QPoint(owner.right() + 1, screen.top()), screen.bottomRight());
    case TSide::Left:
        return QRect(screen.topLeft(), QPoint(owner.left() - 1, screen.bottom()));
    case TSide::Below:
        return QRect(QPoint(screen.left(), owner.bottom() + 1), screen.bottomRight());
    case TSide::Above:
        break;
    }
    return QRect(screen.topLeft(), QPoint(screen.right(), owner.top() - 1));
}

// The start nearest to wanted of a span of length that lies within [first, last], or first when
// it is longer than that.
int Within(int wanted, int length, int first, int last)
{
    return std::clamp(wanted, first, std::max(first, last - length + 1));
}

// A rectangle of size in the room on that side, against the owner and level with its top or left.
QRect PlaceOn(TSide side, const QRect& room, const QSize& size, const QRect& owner)
{
    const int alongY = Within(owner.top(), size.height(), room.top(), room.bottom());
    const int alongX = Within(owner.left(), size.width(), room.left(), room.right());
    switch (side) {
    case TSide::Right:
        return QRect(QPoint(room.left(), alongY), size);
    case TSide::Left:
        return QRect(QPoint(room.right() - size.width() + 1, alongY), size);
    case TSide::Below:
        return QRect(QPoint(alongX, room.top()), size);
    case TSide::Above:
        break;
    }
    return QRect(QPoint(alongX, room.bottom() - size.height() + 1), size);
}

bool Holds(const QSize& room, const QSize& size)
{
    return room.width() >= size.width() && room.height() >= size.height();
}

}  // namespace

QRect PlaceBeside(const QRect& owner, const QSize& wanted, const QSize& least, const QRect& screen)
{
    for (const TSide side : Sides) {
        const QRect room = RoomOn(side, owner, screen);
        if (Holds(room.size(), wanted))
            return PlaceOn(side, room, wanted, owner);
    }
    for (const TSide side : Sides) {
        const QRect room = RoomOn(side, owner, screen);
        if (Holds(room.size(), least))
            return PlaceOn(side, room, wanted.boundedTo(room.size()), owner);
    }
    const QSize size = wanted.boundedTo(screen.size());
    return QRect(QPoint(Within(owner.right() + 1, size.width(), screen.left(), screen.right()),
                        Within(owner.top(), size.height(), screen.top(), screen.bottom())),
                 size);
}
