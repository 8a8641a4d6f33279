// The "Анализ" menu and what its commands show.
#include "AnalysisMenus.h"

#include "AnalysisOptions.h"
#include "AnalysisPanel.h"
#include "AnalysisTexts.h"
#include "BoardViews.h"
#include "GameControllers.h"
#include "Hints.h"
#include "MasterTimes.h"
#include "ModalDialogs.h"
#include "MovePaths.h"
#include "RecordBrowser.h"
#include "SearchThreadsMenu.h"
#include "ViewMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace {

Analysis::TSearchLimits MasterLimits(const TAnalysisOptions& options)
{
    return {.TimeMs = options.MasterTimeMs, .Threads = SearchThreadCount(options)};
}

}  // namespace

TAnalysisMenu::TAnalysisMenu(TGameController& controller, const TRecordBrowser& browser, const TViewMenu& view,
                             TBoardView& board, QMainWindow& window, QAction* before)
    : QObject(&window), Controller(controller), Browser(browser), View(view), Board(board), Window(window)
{
    const TAnalysisOptions options = LoadAnalysisOptions();
    Controller.SetMasterLimits(MasterLimits(options));

    AnalysisMenu = new QMenu(tr("Анализ"), &window);
    AnalysisMenu->setObjectName(QStringLiteral("AnalysisMenu"));
    window.menuBar()->insertMenu(before, AnalysisMenu);
    HintItem = AnalysisMenu->addAction(tr("&Подсказка"));
    HintItem->setObjectName(QStringLiteral("HintItem"));
    HintItem->setShortcut(Qt::CTRL | Qt::Key_H);
    // Space works on the board only, where it has no other use; the menu shows it.
    HurryItem = AnalysisMenu->addAction(tr("&Ходи сейчас"));
    HurryItem->setObjectName(QStringLiteral("HurryItem"));
    HurryItem->setShortcut(Qt::Key_Space);
    HurryItem->setShortcutContext(Qt::WidgetShortcut);
    HurryItem->setEnabled(false);
    Board.addAction(HurryItem);
    MasterTimeItem = AnalysisMenu->addAction(tr("&Время хода мастера..."));
    MasterTimeItem->setObjectName(QStringLiteral("MasterTimeItem"));
    auto* threadsMenu = new TSearchThreadsMenu(options.SearchThreads, &window);
    AnalysisMenu->addMenu(threadsMenu);

    AnalysisPanel = new TAnalysisPanel(&window);
    window.addDockWidget(Qt::RightDockWidgetArea, AnalysisPanel);
    AnalysisPanel->setVisible(options.Panel);
    AnalysisPanel->SetNumbered(View.Options().NumberedSquares);
    AnalysisPanel->SetThreads(SearchThreadCount(options));
    AnalysisPanelItem = AnalysisPanel->toggleViewAction();
    AnalysisPanelItem->setObjectName(QStringLiteral("AnalysisPanelItem"));
    AnalysisPanelItem->setText(tr("&Анализ позиции"));
    AnalysisPanelItem->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    AnalysisMenu->addAction(AnalysisPanelItem);
    MasterTime = new TMasterTime(&window);

    connect(HintItem, &QAction::triggered, this, [this] { Hint->Start(); });
    connect(MasterTimeItem, &QAction::triggered, this, &TAnalysisMenu::MasterTimeItemClick);
    connect(threadsMenu, &TSearchThreadsMenu::Chosen, this, [this](int32_t threads) {
        TAnalysisOptions changed = LoadAnalysisOptions();
        changed.SearchThreads = threads;
        SaveAnalysisOptions(changed);
        Controller.SetMasterLimits(MasterLimits(changed));
        AnalysisPanel->SetThreads(SearchThreadCount(changed));
    });
    connect(HurryItem, &QAction::triggered, &Controller, &TGameController::HurryComputer);
    // Only the user's choice is remembered: the panel also hides when the window closes.
    const auto rememberPanel = [](bool shown) {
        TAnalysisOptions changed = LoadAnalysisOptions();
        changed.Panel = shown;
        SaveAnalysisOptions(changed);
    };
    connect(AnalysisPanelItem, &QAction::triggered, this, rememberPanel);
    connect(AnalysisPanel, &TAnalysisPanel::Closed, this, [rememberPanel] { rememberPanel(false); });

    Hint = new THints(Controller, this);
    connect(Hint, &THints::Searching, this, [this] { Window.statusBar()->showMessage(tr("Подсказка: ищу ход…")); });
    connect(Hint, &THints::Found, this, &TAnalysisMenu::ShowHint);
    connect(Hint, &THints::Cleared, this, [this] {
        Board.SetMarks(TBoardMark::Hint, {});
        Window.statusBar()->clearMessage();
    });
}

void TAnalysisMenu::Follow(const TBoardState& position)
{
    Hint->Clear();
    AnalysisPanel->Follow(Controller.Game(), position, Browser.Earlier());
    FollowHint();
}

void TAnalysisMenu::FollowTurn(bool gameAnalysed)
{
    AnalysisPanel->SetPaused(Controller.ComputerThinking() || gameAnalysed);
    HurryItem->setEnabled(Controller.MasterThinking());
    FollowHint();
}

void TAnalysisMenu::SetNumbered(bool numbered)
{
    AnalysisPanel->SetNumbered(numbered);
}

void TAnalysisMenu::EndHint()
{
    Hint->Clear();
}

// A hint is for the game's position, not for one looked back at.
void TAnalysisMenu::FollowHint()
{
    HintItem->setEnabled(!Browser.Browsing() && !Controller.ComputerThinking() && !Controller.Finished());
}

void TAnalysisMenu::ShowHint(const Analysis::TSearchReport& report)
{
    const TGame& game = Controller.Game();
    Board.SetMarks(TBoardMark::Hint, MovePathCells(*game.Board, report.Line.front()));
    Window.statusBar()->showMessage(
        HintText(LineText(game, View.Numbering(game), game.Position, {report.Line.front()}), report.Score,
                 Controller.SideToMove()));
}

void TAnalysisMenu::MasterTimeItemClick()
{
    MasterTime->SetTime(Controller.MasterLimits().TimeMs);
    if (RunModal(*MasterTime) != QDialog::Accepted)
        return;
    TAnalysisOptions changed = LoadAnalysisOptions();
    changed.MasterTimeMs = MasterTime->ChosenTime();
    SaveAnalysisOptions(changed);
    Controller.SetMasterLimits(MasterLimits(changed));
}
