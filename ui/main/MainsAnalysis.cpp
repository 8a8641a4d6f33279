// The "Анализ" menu: a hint for the side to move, the master's time per move and threads, and the
// analysis panel beside the move record.
#include "AnalysisOptions.h"
#include "AnalysisPanel.h"
#include "AnalysisTexts.h"
#include "BoardViews.h"
#include "Hints.h"
#include "Mains.h"
#include "MasterTimes.h"
#include "ModalDialogs.h"
#include "MovePaths.h"
#include "RecordBrowser.h"
#include "SearchThreadsMenu.h"
#include "ViewMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace {

Analysis::TSearchLimits MasterLimits(const TAnalysisOptions& options)
{
    return {.TimeMs = options.MasterTimeMs, .Threads = SearchThreadCount(options)};
}

}  // namespace

void TMain::CreateAnalysis()
{
    const TAnalysisOptions options = LoadAnalysisOptions();
    Controller->SetMasterLimits(MasterLimits(options));

    AnalysisMenu = new QMenu(tr("Анализ"), this);
    AnalysisMenu->setObjectName(QStringLiteral("AnalysisMenu"));
    // Before "?".
    menuBar()->insertMenu(HelpMenu->menuAction(), AnalysisMenu);
    HintItem = AnalysisMenu->addAction(tr("&Подсказка"));
    HintItem->setObjectName(QStringLiteral("HintItem"));
    HintItem->setShortcut(Qt::CTRL | Qt::Key_H);
    // Space works on the board only, where it has no other use; the menu shows it.
    HurryItem = AnalysisMenu->addAction(tr("&Ходи сейчас"));
    HurryItem->setObjectName(QStringLiteral("HurryItem"));
    HurryItem->setShortcut(Qt::Key_Space);
    HurryItem->setShortcutContext(Qt::WidgetShortcut);
    HurryItem->setEnabled(false);
    BoardPaint->addAction(HurryItem);
    MasterTimeItem = AnalysisMenu->addAction(tr("&Время хода мастера..."));
    MasterTimeItem->setObjectName(QStringLiteral("MasterTimeItem"));
    auto* threadsMenu = new TSearchThreadsMenu(options.SearchThreads, this);
    AnalysisMenu->addMenu(threadsMenu);

    AnalysisPanel = new TAnalysisPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, AnalysisPanel);
    AnalysisPanel->setVisible(options.Panel);
    AnalysisPanel->SetNumbered(View->Options().NumberedSquares);
    AnalysisPanel->SetThreads(SearchThreadCount(options));
    AnalysisPanelItem = AnalysisPanel->toggleViewAction();
    AnalysisPanelItem->setObjectName(QStringLiteral("AnalysisPanelItem"));
    AnalysisPanelItem->setText(tr("&Анализ позиции"));
    AnalysisPanelItem->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    AnalysisMenu->addAction(AnalysisPanelItem);
    MasterTime = new TMasterTime(this);

    connect(HintItem, &QAction::triggered, this, &TMain::HintItemClick);
    connect(MasterTimeItem, &QAction::triggered, this, &TMain::MasterTimeItemClick);
    connect(threadsMenu, &TSearchThreadsMenu::Chosen, this, [this](int32_t threads) {
        TAnalysisOptions changed = LoadAnalysisOptions();
        changed.SearchThreads = threads;
        SaveAnalysisOptions(changed);
        Controller->SetMasterLimits(MasterLimits(changed));
        AnalysisPanel->SetThreads(SearchThreadCount(changed));
    });
    connect(HurryItem, &QAction::triggered, Controller, &TGameController::HurryComputer);
    // Only the user's choice is remembered: the panel also hides when the window closes.
    const auto rememberPanel = [](bool shown) {
        TAnalysisOptions changed = LoadAnalysisOptions();
        changed.Panel = shown;
        SaveAnalysisOptions(changed);
    };
    connect(AnalysisPanelItem, &QAction::triggered, this, rememberPanel);
    connect(AnalysisPanel, &TAnalysisPanel::Closed, this, [rememberPanel] { rememberPanel(false); });

    Hint = new THints(*Controller, this);
    connect(Hint, &THints::Searching, this, [this] { statusBar()->showMessage(tr("Подсказка: ищу ход…")); });
    connect(Hint, &THints::Found, this, &TMain::ShowHint);
    connect(Hint, &THints::Cleared, this, [this] {
        BoardPaint->SetMarks(TBoardMark::Hint, {});
        statusBar()->clearMessage();
    });
}

// A hint is for the game's position, not for one looked back at.
void TMain::HintItemClick()
{
    if (!Browser->Browsing())
        Hint->Start();
}

void TMain::ShowHint(const Analysis::TSearchReport& report)
{
    const TGame& game = Controller->Game();
    BoardPaint->SetMarks(TBoardMark::Hint, MovePathCells(*game.Board, report.Line.front()));
    statusBar()->showMessage(HintText(LineText(game, NumberingShown(), game.Position, {report.Line.front()}),
                                      report.Score, Controller->SideToMove()));
}

void TMain::MasterTimeItemClick()
{
    MasterTime->SetTime(Controller->MasterLimits().TimeMs);
    if (RunModal(*MasterTime) != QDialog::Accepted)
        return;
    TAnalysisOptions changed = LoadAnalysisOptions();
    changed.MasterTimeMs = MasterTime->ChosenTime();
    SaveAnalysisOptions(changed);
    Controller->SetMasterLimits(MasterLimits(changed));
}
