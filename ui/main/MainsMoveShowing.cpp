// A move just played shown travelling along its path; the game has its new position already.
#include "BoardViews.h"
#include "Mains.h"
#include "MoveAnimations.h"
#include "ViewMenus.h"

#include <QAction>

void TMain::CreateMoveShowing()
{
    Animation = new TMoveAnimation(*BoardPaint, this);
    Animation->setObjectName(QStringLiteral("MoveAnimation"));
    connect(Animation, &TMoveAnimation::Finished, this,
            [this] { Controller->SetMoveShowing(false); });
}

// After the board was drawn for a change of the game.
void TMain::ShowMoveTravelling()
{
    const TGame& game = Controller->Game();
    const std::vector<THistoryEntry>& history = Controller->History();
    const bool oneMove = MovesRecordedUndrawn == 1 && !history.empty() &&
                         history.back().Position == game.Position;
    const TBoardState before = PositionDrawn;
    PositionDrawn = game.Position;
    MovesRecordedUndrawn = 0;
    if (oneMove && View->Options().ShowMoves && !isMinimized())
        Animation->Start(game, before, history.back().Path);
    Controller->SetMoveShowing(Animation->Running());
}
