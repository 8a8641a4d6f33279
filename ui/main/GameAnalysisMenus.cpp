// The game analysis' commands, its dock and progress, and what it shows in the record.
#include "GameAnalysisMenus.h"

#include "BoardViews.h"
#include "EvaluationGraphs.h"
#include "GameAnalyses.h"
#include "GameAnalysisPanel.h"
#include "GameControllers.h"
#include "PdnReplay.h"
#include "RecordBrowser.h"
#include "ViewMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

// The choices of time per position, beside the master's own.
struct TAnalysisDepth {
    const char* Name;
    const char* Text;
    int64_t TimeMs;
};
constexpr TAnalysisDepth AnalysisDepths[] = {
    {"QuickGameAnalysisItem", QT_TRANSLATE_NOOP("TGameAnalysisMenu", "&Быстро (0,2 с на позицию)"), 200},
    {"NormalGameAnalysisItem", QT_TRANSLATE_NOOP("TGameAnalysisMenu", "&Обычно (1 с на позицию)"), 1000},
    {"DeepGameAnalysisItem", QT_TRANSLATE_NOOP("TGameAnalysisMenu", "&Глубоко (5 с на позицию)"), 5000},
};

// Beside the text of the progress bar, for its frame and chunk.
constexpr int ProgressTextMargin = 24;

}  // namespace

TGameAnalysisMenu::TGameAnalysisMenu(TGameController& controller, TRecordBrowser& browser, TMoveRecordView& record,
                                     const TViewMenu& view, const TBoardView& board, QMenu& menu,
                                     QMainWindow& window)
    : QObject(&window), Controller(controller), Browser(browser), Record(record), View(view), Board(board),
      Window(window)
{
    GameAnalyses = new TGameAnalyses(Controller, this);
    GameAnalyses->setObjectName(QStringLiteral("GameAnalyses"));
    // Shown again once the events of a change are handled, when the record and the history agree.
    GameAnalysisRefresh = new QTimer(this);
    GameAnalysisRefresh->setSingleShot(true);
    GameAnalysisRefresh->setInterval(0);
    connect(GameAnalysisRefresh, &QTimer::timeout, this, &TGameAnalysisMenu::ShowGameAnalysis);
    CreateMenu(menu);
    CreateProgress();

    connect(GameAnalyses, &TGameAnalyses::Started, this, [this] {
        GameAnalysisProgress->show();
        GameAnalysisCancel->show();
        // Shown while it runs, whatever the view option says.
        Window.statusBar()->show();
        GameAnalysisPanel->show();
        emit RunningChanged();
    });
    connect(GameAnalyses, &TGameAnalyses::Progressed, this, [this](int done, int total) {
        GameAnalysisProgress->setRange(0, total);
        GameAnalysisProgress->setValue(done);
    });
    connect(GameAnalyses, &TGameAnalyses::Ended, this, [this] {
        GameAnalysisProgress->hide();
        GameAnalysisCancel->hide();
        Window.statusBar()->setVisible(View.Options().StatusBar);
        emit RunningChanged();
    });
    connect(GameAnalyses, &TGameAnalyses::NotesChanged, this, [this] { GameAnalysisRefresh->start(); });

    connect(&GameAnalysisPanel->Graph(), &TEvaluationGraph::PlyClicked, &Browser, &TRecordBrowser::Show);
    Record.SetMarks([this] {
        std::vector<TRecordMark> marks;
        for (const TMarkedMove& move : MarkedMoves())
            marks.push_back(move.Mark);
        return marks;
    });
}

void TGameAnalysisMenu::CreateMenu(QMenu& menu)
{
    QMenu* gameAnalysisMenu = menu.addMenu(tr("Анализ &партии"));
    gameAnalysisMenu->setObjectName(QStringLiteral("GameAnalysisMenu"));
    gameAnalysisMenu->menuAction()->setObjectName(QStringLiteral("GameAnalysisItem"));
    GameAnalysisRuns = new QActionGroup(this);
    GameAnalysisRuns->setExclusive(false);
    for (const TAnalysisDepth& depth : AnalysisDepths) {
        QAction* item = gameAnalysisMenu->addAction(tr(depth.Text));
        GameAnalysisRuns->addAction(item);
        item->setObjectName(QString::fromLatin1(depth.Name));
        connect(item, &QAction::triggered, this, [this, time = depth.TimeMs] { GameAnalyses->Start(time); });
    }
    QAction* masterItem = gameAnalysisMenu->addAction(tr("&Время хода мастера на позицию"));
    masterItem->setObjectName(QStringLiteral("MasterGameAnalysisItem"));
    GameAnalysisRuns->addAction(masterItem);
    connect(masterItem, &QAction::triggered, this, [this] { GameAnalyses->Start(Controller.MasterLimits().TimeMs); });
    gameAnalysisMenu->addSeparator()->setObjectName(QStringLiteral("GameAnalysisSeparator"));

    GameAnalysisPanel = new TGameAnalysisPanel(&Window);
    Window.addDockWidget(Qt::BottomDockWidgetArea, GameAnalysisPanel);
    GameAnalysisPanel->hide();
    QAction* panelItem = GameAnalysisPanel->toggleViewAction();
    panelItem->setObjectName(QStringLiteral("GameAnalysisPanelItem"));
    panelItem->setText(tr("&График партии"));
    gameAnalysisMenu->addAction(panelItem);
}

void TGameAnalysisMenu::CreateProgress()
{
    GameAnalysisProgress = new QProgressBar(&Window);
    GameAnalysisProgress->setObjectName(QStringLiteral("GameAnalysisProgress"));
    GameAnalysisProgress->setFormat(tr("Анализ партии: %v из %m"));
    // Room for the text of a long game.
    GameAnalysisProgress->setMinimumWidth(
        GameAnalysisProgress->fontMetrics().horizontalAdvance(
            GameAnalysisProgress->format().replace(QStringLiteral("%v"), QStringLiteral("999")).replace(QStringLiteral("%m"), QStringLiteral("999"))) +
        ProgressTextMargin);
    GameAnalysisCancel = new QPushButton(tr("Отмена"), &Window);
    GameAnalysisCancel->setObjectName(QStringLiteral("GameAnalysisCancel"));
    Window.statusBar()->addPermanentWidget(GameAnalysisProgress);
    Window.statusBar()->addPermanentWidget(GameAnalysisCancel);
    GameAnalysisProgress->hide();
    GameAnalysisCancel->hide();
    connect(GameAnalysisCancel, &QPushButton::clicked, GameAnalyses, &TGameAnalyses::Cancel);
}

bool TGameAnalysisMenu::Running() const
{
    return GameAnalyses->Running();
}

// The graph, the summary and the record's marks, as the notes of the record's moves have them.
void TGameAnalysisMenu::ShowGameAnalysis()
{
    GameAnalysisRefresh->stop();
    const std::vector<TMarkedMove>& marked = MarkedMoves();
    std::vector<std::optional<Analysis::TMoveVerdict>> verdicts;
    std::vector<TGraphPoint> points;
    for (size_t i = 0; i < marked.size(); ++i) {
        const TMarkedMove& move = marked[i];
        verdicts.push_back(move.Verdict);
        if (!move.Verdict) {
            points.emplace_back();
            continue;
        }
        // The move as the record writes it, then what its cell's tooltip says.
        points.push_back({move.Verdict->After, move.Verdict->Mark,
                          tr("%1. %2%3\n%4").arg(PdnMoveNumber(Browser.BlackFirst(), i)).arg(move.Text, move.Mark.Sign, move.Mark.Tip)});
    }
    GameAnalysisPanel->Graph().SetPoints(std::move(points));
    GameAnalysisPanel->Graph().SetShownPly(Browser.Ply());
    GameAnalysisPanel->ShowSummary(Analysis::Summarise(verdicts));
    Record.ShowRecordTexts(View.Numbering(Controller.Game()));
}

// A noted move's cell tells its verdict and the file's comment beside it.
const std::vector<TMarkedMove>& TGameAnalysisMenu::MarkedMoves()
{
    const TGame& game = Controller.Game();
    return Marks.Follow(game, View.Numbering(game), GameAnalyses->RecordPositions(), Controller.RecordedMoves(),
                        GameAnalyses->RecordNotes());
}

void TGameAnalysisMenu::RecordChanged()
{
    GameAnalyses->Cancel();
    GameAnalysisRefresh->start();
}

void TGameAnalysisMenu::GameReplaced()
{
    GameAnalyses->Cancel();
    Marks.Clear();
    GameAnalyses->ClearNotes();
}

void TGameAnalysisMenu::Follow()
{
    GameAnalysisPanel->Graph().SetSkin(Board.Skin());
    GameAnalysisPanel->Graph().SetShownPly(Browser.Ply());
}

void TGameAnalysisMenu::FollowTurn()
{
    GameAnalysisRuns->setEnabled(!Controller.ComputerThinking());
}
