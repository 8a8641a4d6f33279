// The "Вид" menu and what its options show: the status bar, the marks on the board, the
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
#include "MoveAnimations.h"
#include "MoveMatching.h"
#include "MoveNotations.h"
#include "MoveRecordViews.h"
#include "NumberedMoves.h"
#include "RecordBrowser.h"
#include "StatusTexts.h"
#include "StringGrids.h"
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

QAction* AddOption(QMenu* menu, const char* name, const QString& caption,
                   const QKeySequence& shortcut, bool checked)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    item->setCheckable(true);
    item->setChecked(checked);
    return item;
}

}  // namespace

void TMain::CreateView()
{
    const TViewOptions options = LoadViewOptions();
    ViewMenu = new QMenu(tr("Вид"), this);
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    // Between "Игра" and "?".
    menuBar()->insertMenu(HelpMenu->menuAction(), ViewMenu);
    StatusBarItem = AddOption(ViewMenu, "StatusBarItem", tr("&Строка состояния"),
                              Qt::CTRL | Qt::Key_1, options.StatusBar);
    LastMoveItem = AddOption(ViewMenu, "LastMoveItem", tr("&Последний ход"),
                             Qt::CTRL | Qt::Key_2, options.LastMove);
    DestinationsItem = AddOption(ViewMenu, "DestinationsItem",
                                 tr("&Куда может пойти шашка"), Qt::CTRL | Qt::Key_3,
                                 options.Destinations);
    CoordinatesItem = AddOption(ViewMenu, "CoordinatesItem", tr("К&оординаты"),
                                Qt::CTRL | Qt::Key_4, options.Coordinates);
    TurnBoardItem = AddOption(ViewMenu, "TurnBoardItem", tr("Пере&вернуть доску"),
                              Qt::CTRL | Qt::Key_5, options.BoardTurned);
    AutoTurnItem = AddOption(ViewMenu, "AutoTurnItem", tr("&Автоматически"),
                             Qt::CTRL | Qt::Key_6,
                             options.AutoTurn);
    ShowMovesItem = AddOption(ViewMenu, "ShowMovesItem", tr("Показывать &ход"),
                              Qt::CTRL | Qt::Key_7, options.ShowMoves);
    NumberedSquaresItem = AddOption(ViewMenu, "NumberedSquaresItem", tr("&Нумерация полей"),
                                    Qt::CTRL | Qt::Key_8, options.NumberedSquares);
    for (QAction* item : ViewMenu->actions()) {
        connect(item, &QAction::toggled, this, [this] {
            SaveViewOptions(CheckedViewOptions());
            ApplyViewOptions();
        });
    }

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

TViewOptions TMain::CheckedViewOptions() const
{
    return {.StatusBar = StatusBarItem->isChecked(),
            .LastMove = LastMoveItem->isChecked(),
            .Destinations = DestinationsItem->isChecked(),
            .Coordinates = CoordinatesItem->isChecked(),
            .BoardTurned = TurnBoardItem->isChecked(),
            .AutoTurn = AutoTurnItem->isChecked(),
            .ShowMoves = ShowMovesItem->isChecked(),
            .NumberedSquares = NumberedSquaresItem->isChecked()};
}

const TPdnNotation* TMain::NumberingShown() const
{
    return ShownNumbering(Controller->Game(), NumberedSquaresItem->isChecked());
}

void TMain::FollowNumbering()
{
    const bool numbered = NumberedSquaresItem->isChecked();
    NumberedSquaresItem->setEnabled(PlayersNumbering(Controller->Game()) != nullptr);
    BoardPaint->SetSquareNumbers(numbered);
    // The panel comes after the view options.
    if (AnalysisPanel)
        AnalysisPanel->SetNumbered(numbered);
    Record->ShowRecordTexts(NumberingShown());
}

void TMain::FollowBoardTurning()
{
    const bool turned = BoardTurnedFor(CheckedViewOptions(),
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
    statusBar()->setVisible(StatusBarItem->isChecked());
    BoardPaint->SetCoordinates(CoordinatesItem->isChecked());
    FollowNumbering();
    FollowBoardTurning();
    if (!ShowMovesItem->isChecked())
        Animation->Cancel();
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
    const bool lastMoveShown = LastMoveItem->isChecked() && !history.empty() &&
                               history.back().Position == game.Position;
    std::vector<TSquarePos> lastMove;
    if (Browser->Browsing())
        lastMove = MovePathCells(board, Browser->Path());
    else if (lastMoveShown)
        lastMove = MovePathCells(board, history.back().Path);
    BoardPaint->SetMarks(TBoardMark::LastMove, std::move(lastMove));

    TMoveTargets targets;
    if (DestinationsItem->isChecked() && !Input->SelectedPath().empty() &&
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
    if (!DestinationsItem->isChecked() || moves.Count == 0 || !moves.Paths[0].IsCapture())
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
