// What the options of the "Вид" menu show: the status bar, the marks on the board, the
// coordinates, and tooltips for move texts the grid cuts off.
#include "AnalysisPanel.h"
#include "BoardInputs.h"
#include "BoardMarks.h"
#include "BoardSet.h"
#include "CustBoard.h"
#include "BoardViews.h"
#include "CutTextTips.h"
#include "Mains.h"
#include "MovePaths.h"
#include "MoveShowings.h"
#include "MoveMatching.h"
#include "MoveNotations.h"
#include "MoveRecordViews.h"
#include "NumberedMoves.h"
#include "RecordBrowser.h"
#include "StatusTexts.h"
#include "StringGrids.h"
#include "ViewMenus.h"
#include "ViewOptions.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {

// How long the pieces that must capture stay marked after a click on one that may not move.
constexpr int MustCaptureMarkMs = 1500;
constexpr int CaptureRequiredMessageMs = 3000;

}  // namespace

void TMain::CreateView()
{
    View = new TViewMenu(*menuBar(), HelpMenu->menuAction(), *this);
    connect(View, &TViewMenu::Changed, this, &TMain::ApplyViewOptions);

    GameStatus = new QLabel(this);
    GameStatus->setObjectName(QStringLiteral("GameStatus"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(GameStatus, 1);

    new TCutTextTips(*MoveList);

    MustCaptureTimer = new QTimer(this);
    MustCaptureTimer->setSingleShot(true);
    MustCaptureTimer->setInterval(MustCaptureMarkMs);
    connect(MustCaptureTimer, &QTimer::timeout, this,
            [this] { BoardPaint->SetMarks(TBoardMark::MustCapture, {}); });

    ApplyViewOptions();
}

const TPdnNotation* TMain::NumberingShown() const
{
    return ShownNumbering(Controller->Game(), View->Options().NumberedSquares);
}

void TMain::FollowNumbering()
{
    const bool numbered = View->Options().NumberedSquares;
    View->OfferNumbering(PlayersNumbering(Controller->Game()) != nullptr);
    BoardPaint->SetSquareNumbers(numbered);
    // The panel comes after the view options.
    if (AnalysisPanel)
        AnalysisPanel->SetNumbered(numbered);
    Record->ShowRecordTexts(NumberingShown());
}

void TMain::FollowBoardTurning()
{
    const bool turned = BoardTurnedFor(View->Options(),
                                       Controller->WhitePlayer() == PersonPlayer,
                                       Controller->BlackPlayer() == PersonPlayer);
    CustomizeBoard->SetBoardTurned(turned);
    BoardSettings->SetBoardTurned(turned);
    if (turned == BoardPaint->IsTurned())
        return;
    BoardPaint->SetTurned(turned);
    DrawBoard();
}

void TMain::ApplyViewOptions()
{
    statusBar()->setVisible(View->Options().StatusBar);
    BoardPaint->SetCoordinates(View->Options().Coordinates);
    FollowNumbering();
    FollowBoardTurning();
    if (!View->Options().ShowMoves)
        Showing->Cancel();
    LayOut();
    UpdateStatus();
    UpdateMarks();
}

void TMain::UpdateStatus()
{
    GameStatus->setText(Browser->Browsing() ? BrowsingText() : StatusText(*Controller));
}

void TMain::UpdateMarks()
{
    const TGame& game = Controller->Game();
    const TBoard& board = *game.Board;
    MustCaptureTimer->stop();
    BoardPaint->SetMarks(TBoardMark::MustCapture, {});

    // The last recorded move, while its position is still the one on the board; a move looked
    // back at is marked whatever the option says, or nothing would tell which one it is.
    const std::vector<THistoryEntry>& history = Controller->History();
    const bool lastMoveShown = View->Options().LastMove && !history.empty() &&
                               history.back().Position == game.Position;
    std::vector<TSquarePos> lastMove;
    if (Browser->Browsing())
        lastMove = MovePathCells(board, Browser->Path());
    else if (lastMoveShown)
        lastMove = MovePathCells(board, history.back().Path);
    BoardPaint->SetMarks(TBoardMark::LastMove, std::move(lastMove));

    TMoveTargets targets;
    if (View->Options().Destinations && !Input->SelectedPath().empty() &&
        Controller->TurnState() == tsPerson && !Browser->Browsing())
        targets = MoveTargets(Controller->LegalMoves(), board, SquareCodes(board, Input->SelectedSquares()));
    BoardPaint->SetMarks(TBoardMark::Destination, std::move(targets.Ends));
    BoardPaint->SetMarks(TBoardMark::RouteStep, std::move(targets.Steps));
}

void TMain::SetMustCaptureMarkTime(int milliseconds)
{
    MustCaptureTimer->setInterval(milliseconds);
}

// A click on a piece that may not move: when that is because a capture is compulsory, the
// pieces that can capture are marked for a while and the status bar says why.
void TMain::ShowRequiredCaptures(const TSquarePos& cell)
{
    const TMover& moves = Controller->LegalMoves();
    if (!View->Options().Destinations || moves.Count == 0 || !moves.Paths[0].IsCapture())
        return;
    const TGame& game = Controller->Game();
    const int8_t piece = game.Position[PosToSquare(*game.Board, cell)];
    const bool ownPiece = piece != 0 && (piece > 0) == (Controller->SideToMove() == 0);
    if (piece == 0 || (game.MoveOnlyOwn && !ownPiece))
        return;
    BoardPaint->SetMarks(TBoardMark::MustCapture, MoveStarts(moves, *game.Board));
    MustCaptureTimer->start();
    statusBar()->showMessage(CaptureRequiredText(), CaptureRequiredMessageMs);
}
