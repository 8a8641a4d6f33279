/*
 * Runs the main window and its turn loop. A finished move goes to ApplyMove, which stores the
 * position, redraws the board, regenerates the legal moves, and then waits for a person or starts
 * a search thread whose answer leads back to ApplyMove. The movers and the brain hold plain
 * pointers to the game, so replacing the game means repointing them all. At most one search runs,
 * and it is stopped before the game is replaced or torn down.
 */
#include "Mains.h"

#include "BoardViews.h"
#include "MessageBoxes.h"
#include "Random.h"
#include "StringGrids.h"
#include "Strings.h"

#include <QLayout>
#include <QShowEvent>

namespace {

constexpr int Margin = 10;
constexpr int MoveListWidth = 234;
constexpr int MoveListRowHeight = 18;
// The columns take 41 + 80 + 80 = 201 of the list's 234 pixels.
constexpr int MoveListColumnWidths[] = {41, 80, 80};

}  // namespace

TMain::TMain(const QString& skinLocation, QWidget* parent)
    : QMainWindow(parent), SkinLocation(skinLocation)
{
    setWindowTitle(QString::fromUtf8(Strings::AppTitle));
    // A fixed frame with the system menu and minimise only: the size follows the board.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    CreateMenu();
    // The controls must exist before FormCreate, which writes the headers into MoveList.
    CreateControls();
    // The window takes its size from the layout, so fixing the central widget's size in LayOut
    // resizes the whole window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
}

TMain::~TMain()
{
    FormDestroy();
}

void TMain::CreateControls()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);

    BoardPaint = new TBoardView(client);
    BoardPaint->setObjectName(QStringLiteral("BoardPaint"));
    connect(BoardPaint, &TBoardView::CellClicked, this, &TMain::BoardPaintMouseDown);

    MoveList = new TStringGrid(3, MoveListRowHeight, client);
    MoveList->setObjectName(QStringLiteral("MoveList"));
    for (int column = 0; column < 3; ++column)
        MoveList->setColumnWidth(column, MoveListColumnWidths[column]);
    MoveList->resize(MoveListWidth, MoveList->height());
}

void TMain::FormCreate()
{
    SeedRandomFromClock();
    const TGameRules rules{.MoveOnlyOwn = 1,
                           .CanTakeOwn = 0,
                           .CanTakeDown = 1,
                           .FastMam = 1,
                           .LongMam = 1,
                           .TourkTake = 1,
                           .EnabledMam = 1,
                           .TakeAllWin = 1,
                           .TakeBiggest = 0};
    Game = CreateGame(CreateBoard(8, 8, 1), rules, 2, 0);
    Game->OnChange = [this] { PositionChanged(); };
    LegalMoves = CreateMover(1024, Game.get());
    DebugMoves = CreateMover(512, Game.get());
    Brain = CreateBrain(Game.get());
    LoadSkins();
    // LoadSkins sets the flag after showing its error box; the rest of the set-up is then skipped.
    if (StartupFailed)
        return;
    move(0, 0);
    MoveList->SetCell(0, 0, QString::fromUtf8(Strings::MoveNumberHeader));
    MoveList->SetCell(1, 0, QString::fromUtf8(Strings::WhiteHeader));
    MoveList->SetCell(2, 0, QString::fromUtf8(Strings::BlackHeader));
    ClearMoveList();
    TurnState = tsNone;
}

void TMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Qt sends a show event each time the window is shown again, so the flag keeps FormShow from
    // resetting the players in the middle of a game.
    if (!FormShown) {
        FormShown = true;
        FormShow();
    }
}

void TMain::FormShow()
{
    WhitePlayer = PersonPlayer;
    BlackPlayer = 1;
    TurnState = tsPerson;
}

void TMain::FormDestroy()
{
    // The search thread uses Brain, so it has to end before the objects below are destroyed.
    StopComputer();
    LegalMoves.reset();
    DebugMoves.reset();
    Game.reset();
    Brain.reset();
}

int32_t TMain::SideToMove() const
{
    // A zero at SideIndex means White is to move; other values read as 1, Black.
    return Game->Position[Game->Board->SideIndex] == 0 ? 0 : 1;
}

int32_t TMain::PlayerOf(int32_t side) const
{
    return side == 0 ? WhitePlayer : BlackPlayer;
}

void TMain::SetGame(std::unique_ptr<TGame> game)
{
    // The running search works with Brain, whose game pointers change below, so it must end first.
    StopComputer();
    game->OnChange = [this] { PositionChanged(); };
    Game = std::move(game);
    // Nothing may keep pointing at the old game.
    LegalMoves->Game = Game.get();
    DebugMoves->Game = Game.get();
    Brain->Game = Game.get();
    Brain->Mover->Game = Game.get();
    // Positions of the old game may be of another size or use other king codes: they cannot
    // be taken back into this one.
    History.clear();
    BackMoveItem->setEnabled(false);
}

void TMain::LayOut()
{
    // The board view has just been sized to the picture of the current board and skin.
    const int boardWidth = BoardPaint->width();
    const int boardHeight = BoardPaint->height();
    BoardPaint->move(Margin, Margin);
    MoveList->setGeometry(boardWidth + 2 * Margin, Margin, MoveList->width(), boardHeight);
    // A picture of 256 by 256 beside a 234-pixel list gives 256 + 234 + 30 = 520 by 256 + 20 =
    // 276.
    centralWidget()->setFixedSize(boardWidth + MoveList->width() + 3 * Margin,
                                  boardHeight + 2 * Margin);
    layout()->activate();
}

void TMain::PositionChanged()
{
    // The order matters: drawing sizes the board view, LayOut reads that size, and the end of the
    // game is judged from the freshly generated moves.
    DrawBoard();
    LayOut();
    RegenerateLegalMoves(false);
    if (LegalMoves->Count == 0)
        AnnounceGameEnd();
}

void TMain::RegenerateLegalMoves(bool withTexts)
{
    LegalMoves->Count = 0;
    LegalMoves->Game = Game.get();
    GenerateMoves(*LegalMoves, Game->Position, withTexts);
}

void TMain::AnnounceGameEnd()
{
    StopComputer();
    TurnState = tsNone;
    // The stuck side loses, or wins under the giveaway rule.
    const bool whiteStuck = SideToMove() == 0;
    // With TakeAllWin set, a stuck White gives whiteWon false and Black is announced; without it
    // the same position is a win for White.
    const bool whiteWon = Game->TakeAllWin ? !whiteStuck : whiteStuck;
    ShowMessageBox(this, TMessageIcon::Warning,
                   QString::fromUtf8(whiteWon ? Strings::WhiteWon : Strings::BlackWon));
}

// Both arguments are copies because PositionChanged regenerates LegalMoves, which would overwrite
// values referred to in its lists.
void TMain::ApplyMove(TBoardState position, TMoveText moveText)
{
    {
        std::lock_guard lock(GameLock);
        Game->Position = position;
        RecordPosition(position, moveText);
        const TBoard& board = *Game->Board;
        // On an 8 by 8 board the draw comes when the position's counter reaches 64 / 2 = 32.
        if (position[board.CounterIndex] >= board.Width * board.Height / 2) {
            TurnState = tsNone;
            ShowMessageBox(this, TMessageIcon::Warning, QString::fromUtf8(Strings::Draw));
        } else {
            WriteMoveText(moveText);
            // The new position is already stored, so SideToMove names the side that moves next.
            TurnState = PlayerOf(SideToMove()) == PersonPlayer ? tsPerson : tsComputer;
        }
        PositionChanged();
        // TurnState is read only after PositionChanged, which sets it to tsNone when that side has
        // no move; a finished game thus starts no search.
        if (TurnState == tsComputer)
            StartComputerTurn(SideToMove());
        BackMoveItem->setEnabled(true);
    }
    ScrollMoveList();
}

void TMain::StartComputerTurn(int32_t side)
{
    // The one brain serves one search at a time.
    StopComputer();
    TurnState = tsComputer;
    // The player index doubles as the strength, 1 to 5.
    Brain->Level = PlayerOf(side);
    auto postToMain = [this](std::function<void()> routine) {
        // The queued call runs the routine later in the window's own thread, where widgets may be
        // touched, and not in the search thread that posts it.
        QMetaObject::invokeMethod(this, std::move(routine), Qt::QueuedConnection);
    };
    auto handBack = [this](bool ok, const TBoardState& position, const TMoveText& moveText) {
        ComputerMoveChosen(ok, position, moveText);
    };
    ComputerThread =
        std::make_unique<MoveThread>(*Brain, MakeTurnGame(*Game), postToMain, handBack);
}

// ApplyMove may start the next search and fill ComputerThread again, so the old thread is cleared
// before the call. When ok is false the position stays as it was.
void TMain::ComputerMoveChosen(bool ok, const TBoardState& position, const TMoveText& moveText)
{
    // The hand-back passes copies, so the finished thread may go before the move is applied.
    ComputerThread.reset();
    if (ok)
        ApplyMove(position, moveText);
}

void TMain::StopComputer()
{
    // Without a search this does nothing, so callers need not check first.
    if (!ComputerThread)
        return;
    ComputerThread->Stop();
    ComputerThread.reset();
}

void TMain::GameStopItemClick()
{
    StopComputer();
}

void TMain::ExitItemClick()
{
    close();
}
