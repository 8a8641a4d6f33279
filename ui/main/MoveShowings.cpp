// A move just played shown travelling along its path; the game has its new position already.
#include "MoveShowings.h"

#include "GameControllers.h"
#include "MoveAnimations.h"

TMoveShowing::TMoveShowing(TGameController& controller, TBoardView& board, QObject* parent)
    : QObject(parent), Controller(controller), Animation(new TMoveAnimation(board, this))
{
    Animation->setObjectName(QStringLiteral("MoveAnimation"));
    connect(Animation, &TMoveAnimation::Finished, this, [this] { Controller.SetMoveShowing(false); });
}

void TMoveShowing::BoardDrawn(bool show)
{
    const TGame& game = Controller.Game();
    const std::vector<THistoryEntry>& history = Controller.History();
    const bool oneMove = MovesRecordedUndrawn == 1 && !history.empty() && history.back().Position == game.Position;
    const TBoardState before = PositionDrawn;
    PositionDrawn = game.Position;
    MovesRecordedUndrawn = 0;
    if (oneMove && show)
        Animation->Start(game, before, history.back().Path);
    Controller.SetMoveShowing(Animation->Running());
}

void TMoveShowing::Cancel()
{
    Animation->Cancel();
}
