#include "Mains.h"

#include "AppTitle.h"
#include "BoardViews.h"
#include "MessageBoxes.h"
#include "StatusTexts.h"
#include "StringGrids.h"

#include <QAction>
#include <QLayout>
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
    CreateLanguageMenu();
    CreateAnalysis();
}

std::unique_ptr<TMain> TMain::Create(const QString& skinLocation, QWidget* parent)
{
    try {
        return std::unique_ptr<TMain>(new TMain(skinLocation, parent));
    } catch (const std::exception& error) {
        ShowMessageBox(parent, TMessageIcon::Error, QString::fromUtf8(error.what()));
        return nullptr;
    }
}

TMain::~TMain()
{
    // The computer's turn and the hint's search end before any window they report to goes.
    Controller->StopComputer();
    HintSearch.reset();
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

void TMain::ConnectController()
{
    connect(Controller, &TGameController::BoardChanged, this, [this] {
        DrawBoard();
        LayOut();
        FollowBrowser();
        ShowMoveTravelling();
    });
    connect(Controller, &TGameController::GameOver, this, &TMain::ShowGameOver);
    connect(Controller, &TGameController::MoveRecorded, this, [this](const TMoveText& moveText) {
        ++MovesRecordedUndrawn;
        WriteMoveText(moveText);
        ScrollMoveList();
    });
    connect(Controller, &TGameController::MoveTakenBack, this, [this] {
        RemoveLastMoveText();
        ClearSelection();
        ScrollMoveList();
    });
    connect(Controller, &TGameController::TakeBackPossible, BackMoveItem, &QAction::setEnabled);
    connect(Controller, &TGameController::RecordCleared, this, &TMain::ClearMoveList);
    connect(Controller, &TGameController::RecordRestarted, this, &TMain::RestartMoveList);
    connect(Controller, &TGameController::OpenedTagsChanged, this, &TMain::ShowPlayerHeads);
    connect(Controller, &TGameController::ComputerFailed, this, &TMain::ShowComputerFailure);
}

void TMain::FormCreate()
{
    Controller = new TGameController(this);
    CreateBrowsing();
    CreateMoveShowing();
    ConnectController();
    LoadSkins();
    move(0, 0);
    MoveList->SetCell(0, 0, tr("№"));
    ShowPlayerHeads();
    ClearMoveList();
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
        ScrollMoveList();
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

void TMain::ExitItemClick()
{
    close();
}
