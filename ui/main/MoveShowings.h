// The game's moves shown travelling on the board, one at a time, while the computer's next turn
// waits when it plays both sides.
#pragma once

#include "Games.h"

#include <QObject>

#include <cstdint>

class TBoardView;
class TGameController;
class TMoveAnimation;

class TMoveShowing : public QObject {
    Q_OBJECT
public:
    // The animation is named "MoveAnimation", a child of this object.
    TMoveShowing(TGameController& controller, TBoardView& board, QObject* parent = nullptr);

    // A move went into the record.
    void MoveRecorded() { ++MovesRecordedUndrawn; }
    // After the board was drawn for a change of the game: a single move just recorded travels
    // when show is true.
    void BoardDrawn(bool show);
    // The picture of the game at once.
    void Cancel();

private:
    TGameController& Controller;
    TMoveAnimation* Animation = nullptr;
    // The position the board showed before the move, and how many moves were recorded since it
    // was drawn (a game opened from a file records them all at once, and is not shown moving).
    TBoardState PositionDrawn;
    int32_t MovesRecordedUndrawn = 0;
};
