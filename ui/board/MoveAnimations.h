// A move shown travelling on a board view: the piece slides from square to square of its path,
// a step at a time, the pieces it takes leaving after their step or, under the Turkish strike,
// at the end. Only the screen changes: the view's picture is the game's position throughout.
#pragma once

#include "Games.h"
#include "Moves.h"

#include <QImage>
#include <QObject>
#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

class QTimer;
class TBoardView;

class TMoveAnimation : public QObject {
    Q_OBJECT
public:
    // Milliseconds since some fixed moment.
    using TClock = std::function<int64_t()>;

    TMoveAnimation(TBoardView& view, QObject* parent = nullptr);

    // How long each step takes; 0 shows moves at once. Tests also set a clock of their own
    // and call Update themselves.
    void SetStepTime(int milliseconds) { StepMs = milliseconds; }
    void SetClock(TClock clock);

    // Shows path travelling from before, over the view's picture of the position after it.
    void Start(const TGame& game, const TBoardState& before, const TMovePath& path);
    // The picture of the game at once; Finished follows if a move was on its way.
    void Cancel();
    bool Running() const { return !Steps.empty(); }
    // Draws the frame for the clock's time now, or ends the move when its time is up.
    void Update();

signals:
    // The move has been shown to its end, or was cut short.
    void Finished();

private:
    struct TStep {
        QImage Under;  // the board without the travelling piece, as it is during the step
        QRect From;
        QRect To;
    };

    TBoardView& View;
    QTimer* FrameTimer;
    TClock Clock;
    int StepMs = 200;
    int64_t StartedAt = 0;
    std::vector<TStep> Steps;
    QImage Piece;  // the travelling piece with the square under it left out
};
