// The marks over the board: the last move, the destinations, the pieces that must capture.
#include "ShownMarks.h"

#include "BoardInputs.h"
#include "BoardMarks.h"
#include "BoardViews.h"
#include "GameControllers.h"
#include "MoveMatching.h"
#include "MovePaths.h"
#include "RecordBrowser.h"

#include <QTimer>

namespace {

// How long the pieces that must capture stay marked after a click on one that may not move.
constexpr int MustCaptureMarkMs = 1500;

}  // namespace

TShownMarks::TShownMarks(const TGameController& controller, const TRecordBrowser& browser, const TBoardInput& input,
                         TBoardView& board, QObject* parent)
    : QObject(parent), Controller(controller), Browser(browser), Input(input), Board(board),
      MustCaptureTimer(new QTimer(this))
{
    MustCaptureTimer->setSingleShot(true);
    MustCaptureTimer->setInterval(MustCaptureMarkMs);
    connect(MustCaptureTimer, &QTimer::timeout, this, [this] { Board.SetMarks(TBoardMark::MustCapture, {}); });
}

void TShownMarks::SetMustCaptureTime(int milliseconds)
{
    MustCaptureTimer->setInterval(milliseconds);
}

void TShownMarks::Update(const TViewOptions& options)
{
    const TGame& game = Controller.Game();
    const TBoard& board = *game.Board;
    MustCaptureTimer->stop();
    Board.SetMarks(TBoardMark::MustCapture, {});

    // The last recorded move, while its position is still the one on the board; a move looked
    // back at is marked whatever the option says, or nothing would tell which one it is.
    const std::vector<THistoryEntry>& history = Controller.History();
    const bool lastMoveShown = options.LastMove && !history.empty() &&
                               history.back().Position == game.Position;
    std::vector<TSquarePos> lastMove;
    if (Browser.Browsing())
        lastMove = MovePathCells(board, Browser.Path());
    else if (lastMoveShown)
        lastMove = MovePathCells(board, history.back().Path);
    Board.SetMarks(TBoardMark::LastMove, std::move(lastMove));

    TMoveTargets targets;
    if (options.Destinations && !Input.SelectedPath().empty() &&
        Controller.TurnState() == tsPerson && !Browser.Browsing())
        targets = MoveTargets(Controller.LegalMoves(), board, SquareCodes(board, Input.SelectedSquares()));
    Board.SetMarks(TBoardMark::Destination, std::move(targets.Ends));
    Board.SetMarks(TBoardMark::RouteStep, std::move(targets.Steps));
}

// A click on a piece that may not move: when that is because a capture is compulsory, the
// pieces that can capture are marked for a while.
bool TShownMarks::ShowRequiredCaptures(const TViewOptions& options, const TSquarePos& cell)
{
    const TMover& moves = Controller.LegalMoves();
    if (!options.Destinations || moves.Count == 0 || !moves.Paths[0].IsCapture())
        return false;
    const TGame& game = Controller.Game();
    const int8_t piece = game.Position[PosToSquare(*game.Board, cell)];
    const bool ownPiece = piece != 0 && (piece > 0) == (Controller.SideToMove() == 0);
    if (piece == 0 || (game.MoveOnlyOwn && !ownPiece))
        return false;
    Board.SetMarks(TBoardMark::MustCapture, MoveStarts(moves, *game.Board));
    MustCaptureTimer->start();
    return true;
}
