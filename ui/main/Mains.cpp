#include "Mains.h"

#include "AnalysisMenus.h"
#include "AppTitle.h"
#include "BoardInputs.h"
#include "BoardViews.h"
#include "EngineTexts.h"
#include "GameAnalyses.h"
#include "GameAnalysisMenus.h"
#include "MessageBoxes.h"
#include "MoveRecordViews.h"
#include "MoveShowings.h"
#include "NumberedMoves.h"
#include "RecordBrowser.h"
#include "StatusTexts.h"
#include "StringGrids.h"
#include "ViewMenus.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QShowEvent>

#include <exception>

namespace {

constexpr int Margin = 10;
constexpr int MoveListWidth = 234;
constexpr int MoveListRowHeight = 18;
constexpr int MoveListColumnWidths[] = {41, 80, 80};

}  // namespace

TMain::TMain(const QString& skinLocation, QWidget* parent)
    : QMainWindow(parent), SkinLocation(skinLocation)
{
    setWindowTitle(AppTitle());
    // A fixed frame with the system menu and minimise only: the size follows the board.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    CreateMenu();
    CreateControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
    CreateDialogs();
    CreateView();
    CreateAnalysis();
    // Wired once every part exists; the board drawn at start-up is drawn again with all of them.
    ConnectController();
    GameBoardChanged();
}

std::unique_ptr<TMain> TMain::Create(const QString& skinLocation, QWidget* parent)
{
    try {
        return std::unique_ptr<TMain>(new TMain(skinLocation, parent));
    } catch (const std::exception& error) {
        ShowMessageBox(parent, TMessageIcon::Error, TEngineTexts::Error(error));
        return nullptr;
    }
}

TMain::~TMain()
{
    // The computer's turn and the hint's search end before any window they report to goes.
    Controller->StopComputer();
    AnalysisMenu->EndHint();
    GameAnalysis->Analyses().Cancel();
}

void TMain::CreateControls()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);

    BoardPaint = new TBoardView(client);
    BoardPaint->setObjectName(QStringLiteral("BoardPaint"));

    MoveList = new TStringGrid(3, MoveListRowHeight, client);
    MoveList->setObjectName(QStringLiteral("MoveList"));
    for (int column = 0; column < 3; ++column)
        MoveList->setColumnWidth(column, MoveListColumnWidths[column]);
    MoveList->resize(MoveListWidth, MoveList->height());
}

// One handler for each signal of the controller, so that the order of the parts' work is the one
// written here, never that of connect calls.
void TMain::ConnectController()
{
    connect(Controller, &TGameController::BoardChanged, this, &TMain::GameBoardChanged);
    connect(Controller, &TGameController::TurnChanged, this, &TMain::GameTurnChanged);
    connect(Controller, &TGameController::ThinkingProgress, this, &TMain::UpdateStatus);
    connect(Controller, &TGameController::GameOver, this, &TMain::ShowGameOver);
    connect(Controller, &TGameController::MoveRecorded, this, [this](const TMoveText& moveText) {
        Showing->MoveRecorded();
        Record->WriteMoveText(moveText);
        Record->ScrollMoveList();
        GameAnalysis->RecordChanged();
    });
    connect(Controller, &TGameController::MoveTakenBack, this, [this] {
        Record->RemoveLastMoveText();
        Input->ClearSelection();
        Record->ScrollMoveList();
        GameAnalysis->RecordChanged();
    });
    connect(Controller, &TGameController::TakeBackPossible, BackMoveItem, &QAction::setEnabled);
    connect(Controller, &TGameController::RecordCleared, this, [this] {
        Record->ClearMoveList();
        GameAnalysis->GameReplaced();
    });
    connect(Controller, &TGameController::RecordRestarted, this, [this] {
        Record->RestartMoveList();
        GameAnalysis->GameReplaced();
    });
    connect(Controller, &TGameController::OpenedTagsChanged, Record, &TMoveRecordView::ShowPlayerHeads);
    connect(Controller, &TGameController::ComputerFailed, this, &TMain::ShowComputerFailure);
}

void TMain::GameBoardChanged()
{
    Browser->GameChanged();
    DrawBoard();
    LayOut();
    FollowBrowser();
    Showing->BoardDrawn(View->Options().ShowMoves && !isMinimized());
    UpdateMarks();
    // Another game may number its squares, or not; a new move is to be numbered.
    View->OfferNumbering(PlayersNumbering(Controller->Game()) != nullptr);
    if (const TPdnNotation* numbering = View->Numbering(Controller->Game()))
        Record->ShowRecordTexts(numbering);
    AnalysisMenu->Follow(Controller->Game().Position);
    GameAnalysis->Follow();
}

void TMain::GameTurnChanged()
{
    UpdateStatus();
    // New players may want the board the other way round.
    FollowBoardTurning();
    AnalysisMenu->FollowTurn(GameAnalysis->Running());
    GameAnalysis->FollowTurn();
}

void TMain::CreateAnalysis()
{
    AnalysisMenu = new TAnalysisMenu(*Controller, *Browser, *View, *BoardPaint, *this, HelpMenu->menuAction());
    GameAnalysis = new TGameAnalysisMenu(*Controller, *Browser, *Record, *View, *BoardPaint, AnalysisMenu->Menu(), *this);
    connect(GameAnalysis, &TGameAnalysisMenu::RunningChanged, this,
            [this] { AnalysisMenu->FollowTurn(GameAnalysis->Running()); });
}

void TMain::FormCreate()
{
    Controller = new TGameController(this);
    Record = new TMoveRecordView(*Controller, *MoveList, this);
    Input = new TBoardInput(
        *Controller, *BoardPaint, [this] { return Controller->TurnState() == tsPerson && !Browser->Browsing(); },
        this);
    connect(Input, &TBoardInput::MoveChosen, Controller, &TGameController::PlayMove);
    connect(Input, &TBoardInput::SelectionChanged, this, &TMain::UpdateMarks);
    connect(Input, &TBoardInput::NoMoveAt, this, &TMain::ShowRequiredCaptures);
    CreateBrowsing();
    Showing = new TMoveShowing(*Controller, *BoardPaint, this);
    LoadSkins();
    move(0, 0);
    MoveList->SetCell(0, 0, tr("№"));
    Record->ShowPlayerHeads();
    Record->ClearMoveList();
    Controller->SetTurnState(tsNone);
}

void TMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!FormShown) {
        FormShown = true;
        FormShow();
    }
}

void TMain::FormShow()
{
    Controller->SetPlayers(PersonPlayer, 1);
    Controller->SetTurnState(tsPerson);
}

void TMain::LayOut()
{
    // The board view has just been sized to the picture of the current board and skin.
    const int boardWidth = BoardPaint->width();
    const int boardHeight = BoardPaint->height();
    BoardPaint->move(Margin, Margin);
    const bool recordResized = MoveList->height() != boardHeight;
    MoveList->setGeometry(boardWidth + 2 * Margin, Margin, MoveList->width(), boardHeight);
    centralWidget()->setFixedSize(boardWidth + MoveList->width() + 3 * Margin,
                                  boardHeight + 2 * Margin);
    layout()->activate();
    // The record was scrolled for its old height (an opened game fills it before the new board
    // is laid out): its last row must stay in view.
    if (recordResized)
        Record->ScrollMoveList();
}

void TMain::ShowGameOver(TGameResult result)
{
    ShowMessageBox(this, TMessageIcon::Warning, GameResultText(result));
}

void TMain::ShowComputerFailure(const QString& detail)
{
    QString text = tr("Компьютер не смог сделать ход. Игра остановлена: продолжите её командой "
                      "«Продолжение» или верните ход.");
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n") + detail;
    ShowMessageBox(this, TMessageIcon::Error, text);
}

void TMain::GameStopItemClick()
{
    Controller->StopComputer();
}

void TMain::BackMoveItemClick()
{
    Controller->TakeBack();
}

void TMain::ExitItemClick()
{
    close();
}
