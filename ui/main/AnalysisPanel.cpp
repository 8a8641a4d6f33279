#include "AnalysisPanel.h"

#include "AnalysisOptions.h"
#include "AnalysisTexts.h"
#include "HelpContexts.h"
#include "MoveNotations.h"
#include "Results.h"
#include "StatusTexts.h"
#include "analysis/SearchJobs.h"

#include <QFormLayout>
#include <QLocale>
#include <QLabel>
#include <QTimer>
#include <QWindow>

namespace {

// Kept while the game's rules and board stay: what the search found of one position helps the
// next one shown, a move on or back.
constexpr size_t PanelTableBytes = size_t{64} << 20;
constexpr int PanelWidth = 260;

QLabel* AddValue(QFormLayout* form, const char* name, const QString& caption)
{
    auto* value = new QLabel;
    value->setObjectName(QString::fromLatin1(name));
    value->setWordWrap(true);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(caption, value);
    return value;
}

}  // namespace

TAnalysisPanel::TAnalysisPanel(QWidget* parent) : QDockWidget(tr("Анализ позиции"), parent)
{
    setObjectName(QStringLiteral("AnalysisPanel"));
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::RightDockWidgetArea);
    SetHelpContext(this, AnalysisHelpContext);
    auto* body = new QWidget(this);
    body->setFixedWidth(PanelWidth);
    auto* form = new QFormLayout(body);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    Evaluation = AddValue(form, "EvaluationValue", tr("Оценка для белых"));
    Depth = AddValue(form, "DepthValue", tr("Глубина"));
    Speed = AddValue(form, "SpeedValue", tr("Узлов в секунду"));
    Line = AddValue(form, "LineValue", tr("Лучший вариант"));
    setWidget(body);

    StartTimer = new QTimer(this);
    StartTimer->setSingleShot(true);
    StartTimer->setInterval(0);
    connect(StartTimer, &QTimer::timeout, this, &TAnalysisPanel::StartSearch);
}

TAnalysisPanel::~TAnalysisPanel() = default;

void TAnalysisPanel::Follow(const TGame& game, const TBoardState& position, std::vector<TBoardState> earlier)
{
    // The same pieces may be judged otherwise under other rules or on another board.
    if (Game && !(Game->Rules() == game.Rules() && Game->Board == game.Board))
        Table.reset();
    Game = MakeTurnGame(game);
    Position = position;
    Earlier = std::move(earlier);
    BestLine.clear();
    for (QLabel* value : {Evaluation, Depth, Speed, Line})
        value->clear();
    Restart();
}

void TAnalysisPanel::SetNumbered(bool numbered)
{
    Numbered = numbered;
    if (!BestLine.empty())
        ShowLine();
}

void TAnalysisPanel::SetPaused(bool paused)
{
    if (paused == Paused)
        return;
    Paused = paused;
    Restart();
}

void TAnalysisPanel::closeEvent(QCloseEvent* event)
{
    QDockWidget::closeEvent(event);
    emit Closed();
}

// A minimised window hides its widgets without their ceasing to be visible; its widgets are shown
// again when it is restored.
void TAnalysisPanel::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // Installing again leaves one filter; the window may have been made anew.
    if (QWindow* handle = window()->windowHandle())
        handle->installEventFilter(this);
    Restart();
}

void TAnalysisPanel::hideEvent(QHideEvent* event)
{
    QDockWidget::hideEvent(event);
    Restart();
}

bool TAnalysisPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Most expose events only ask for painting; a window unmapped or mapped again changes its
    // exposure.
    if (event->type() == QEvent::Expose) {
        const bool exposed = static_cast<QWindow*>(watched)->isExposed();
        if (exposed != WindowExposed) {
            WindowExposed = exposed;
            Restart();
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

bool TAnalysisPanel::InSight() const
{
    const QWidget* top = window();
    return isVisible() && !top->isMinimized() && top->windowHandle() && top->windowHandle()->isExposed();
}

void TAnalysisPanel::SetThreads(int32_t threads)
{
    Threads = threads;
    if (Search)
        Restart();
}

void TAnalysisPanel::Restart()
{
    Search.reset();
    StartTimer->start();
}

void TAnalysisPanel::StartSearch()
{
    if (Search || !Game || Paused || !InSight())
        return;
    // A finished game leaves nothing to analyse: its result stands where the evaluation would.
    if (const TGameResult result = GameResult(*Game, Position); result != TGameResult::Unknown) {
        Evaluation->setText(GameResultText(result));
        return;
    }
    auto postToMain = [this](std::function<void()> routine) {
        QMetaObject::invokeMethod(this, std::move(routine), Qt::QueuedConnection);
    };
    auto onDepth = [this](const Analysis::TSearchReport& report) { ShowReport(report); };
    auto onDone = [this](bool, const Analysis::TSearchReport&) { Search.reset(); };
    if (!Table)
        Table = std::make_shared<Analysis::TTranspositionTable>(PanelTableBytes);
    Analysis::TSearchOptions options = WindowSearchOptions();
    options.Earlier = Earlier;
    // One search at a time on the table: Restart has ended the one before.
    Search = std::make_unique<TWorker>(
        Analysis::MakeSearchJob(*Game, Position, Analysis::TSearchLimits{.Table = Table, .Threads = Threads}, onDepth,
                                onDone, options),
        postToMain);
}

void TAnalysisPanel::ShowReport(const Analysis::TSearchReport& report)
{
    const int32_t side = Position[Game->Board->SideIndex] == 0 ? 0 : 1;
    Evaluation->setText(EvaluationText(report.Score, side));
    Depth->setText(QString::number(report.Depth));
    // A root decided at once (a capture into a win, the endgame tables) has no speed to show.
    if (report.Nodes > 0 && report.Seconds > 0)
        Speed->setText(QLocale().toString(static_cast<qint64>(static_cast<double>(report.Nodes) / report.Seconds)));
    else
        Speed->clear();
    BestLine = report.Line;
    ShowLine();
}

void TAnalysisPanel::ShowLine()
{
    // Wrapped between moves only: a word joiner after each hyphen keeps "a1-b2" on one line.
    Line->setText(LineText(*Game, ShownNumbering(*Game, Numbered), Position, BestLine)
                      .replace(QLatin1Char('-'), QStringLiteral("-\u2060")));
}
