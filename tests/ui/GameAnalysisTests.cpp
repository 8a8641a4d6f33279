// "Анализ партии": the record's game analysed on a worker with the window in use, a man given
// away marked in the record, the graph and the summary; cancelled by its button, by a move, by
// another game, by the window closing; an annotated file shown again without a search and saved
// with its comments, a file's own signs kept; a click on the graph looks back at that position.
#include "EvaluationGraphs.h"
#include "GameAnalyses.h"
#include "MainWindowFixture.h"
#include "Movers.h"
#include "StandardGames.h"
#include "StatusTexts.h"
#include "TestSupport.h"

#include <QFile>
#include <QHelpEvent>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolTip>

#include <functional>

namespace {

constexpr int AnalysisTimeoutMs = 60000;

TGameAnalyses& AnalysesOf(const TMain& window)
{
    return *Find<TGameAnalyses>(window, "GameAnalyses");
}

TEvaluationGraph& GraphOf(const TMain& window)
{
    return *Find<TEvaluationGraph>(window, "EvaluationGraph");
}

// Plays the moves of texts, whoever is to move.
void Play(TMain& window, std::initializer_list<const char*> texts)
{
    TGameController& controller = window.GameController();
    for (const char* text : texts) {
        const TMover& moves = controller.LegalMoves();
        int32_t index = 0;
        while (index < moves.Count && moves.Texts[static_cast<size_t>(index)].Str() != text)
            ++index;
        if (index == moves.Count)
            qFatal("no move %s", text);
        controller.PlayMove(index);
    }
}

// A man given away for nothing from a set-up position, and the capture that takes it.
void PlayHangingMan(TMain& window)
{
    TGameController& controller = window.GameController();
    controller.SetUpPosition(FenPosition(controller.Game(), "W:Wa1,c1,e3:Ba7,g5,h8"));
    controller.SetPlayers(PersonPlayer, PersonPlayer);
    controller.SetTurnState(tsPerson);
    Play(window, {"e3-f4", "g5:e3"});
}

// Forty half-moves of the first legal move each time: a game long enough to be caught midway.
void PlayLongGame(TMain& window)
{
    TGameController& controller = window.GameController();
    for (int ply = 0; ply < 40 && controller.LegalMoves().Count > 0; ++ply)
        controller.PlayMove(0);
}

QString CellTip(const TMain& window, int column, int row)
{
    return RecordOf(window)->item(row - 1, column)->toolTip();
}

void WaitForTheEnd(const TMain& window)
{
    QTRY_VERIFY_WITH_TIMEOUT(!AnalysesOf(window).Running(), AnalysisTimeoutMs);
    QCoreApplication::processEvents();
}

// Waits until the analysis has searched the last four positions, and is still going.
void WaitForProgress(const TMain& window)
{
    const auto* progress = Find<QProgressBar>(window, "GameAnalysisProgress");
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() >= 4, AnalysisTimeoutMs);
    QVERIFY(AnalysesOf(window).Running());
}

size_t ScoredPoints(const TMain& window)
{
    const std::vector<TGraphPoint>& points = GraphOf(window).Points();
    return static_cast<size_t>(
        std::count_if(points.begin(), points.end(), [](const TGraphPoint& point) { return point.Score.has_value(); }));
}

// Runs a file command answered with path.
void UseFile(TMain& window, const char* command, const QString& path)
{
    TModalAnswerer files(AnswerDialogsOf<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(path);
        return int(QDialog::Accepted);
    }));
    Find<QAction>(window, command)->trigger();
    QCoreApplication::processEvents();
}

// Writes text into a file of folder and opens it in the window.
void OpenText(TMain& window, const QTemporaryDir& folder, const char* text)
{
    const QString path = folder.filePath("opened.pdn");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0)
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    UseFile(window, "OpenGameItem", path);
}

const char* const AnnotatedFile =
    "[Event \"E\"]\n[FEN \"W:Wa1,c1,e3:Ba7,g5,h8\"]\n\n"
    "1. e3-f4?? {[%eval #-15] [%best c1-d2 -0.19] Why?} 1... g5:e3 {[%eval #-14]} 2. c1-d2 {played at last} *\n";

}  // namespace

class GameAnalysisTests : public QObject {
    Q_OBJECT

private slots:
    void init() { Settings = UseEmptySettings(); }

    void aManGivenAwayIsMarkedInTheRecordAndOnTheGraph()
    {
        auto window = OpenTwoPersonWindow();
        PlayHangingMan(*window);
        auto* progress = Find<QProgressBar>(*window, "GameAnalysisProgress");
        QVERIFY(!progress->isVisible());
        Find<QAction>(*window, "QuickGameAnalysisItem")->trigger();
        QVERIFY(progress->isVisible());
        QVERIFY(Find<QPushButton>(*window, "GameAnalysisCancel")->isVisible());
        QCOMPARE(progress->maximum(), 3);
        WaitForTheEnd(*window);

        QVERIFY(!progress->isVisible());
        QVERIFY(Find<QWidget>(*window, "GameAnalysisPanel")->isVisible());
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "e3-f4??", "g5:e3"}));
        QVERIFY2(CellTip(*window, 1, 1).startsWith("Грубая ошибка: потеря "), qPrintable(CellTip(*window, 1, 1)));
        QVERIFY2(CellTip(*window, 1, 1).contains("Лучше "), qPrintable(CellTip(*window, 1, 1)));
        QVERIFY2(CellTip(*window, 2, 1).startsWith("После хода: "), qPrintable(CellTip(*window, 2, 1)));
        QCOMPARE(ScoredPoints(*window), size_t{2});
        QCOMPARE(GraphOf(*window).Points()[0].Mark, Analysis::TMark::Blunder);
        // Over the graph, the move with what its cell says.
        TEvaluationGraph& graph = GraphOf(*window);
        const QPoint over(graph.PlyX(1), graph.height() / 2);
        QHelpEvent help(QEvent::ToolTip, over, graph.mapToGlobal(over));
        QCoreApplication::sendEvent(&graph, &help);
        QVERIFY2(QToolTip::text().startsWith("1. e3-f4??\nГрубая ошибка: потеря "), qPrintable(QToolTip::text()));
        QCOMPARE(Find<QLabel>(*window, "SummaryWhite2")->text(), QString("1"));
        QCOMPARE(Find<QLabel>(*window, "SummaryBlack2")->text(), QString("0"));
        QCOMPARE(Find<QLabel>(*window, "SummaryBlack4")->text(), QString("0.00"));
        // The game is the record's as it was: nothing played, nothing taken back.
        QCOMPARE(window->GameController().HistoryCount(), 3);
        QCOMPARE(window->GameController().TurnState(), tsPerson);
    }

    // Cancelled midway, by its button, a move, a move taken back or another game, the analysis
    // ends at once with the window as it was; the verdicts found stay only with the game they are for.
    void aChangeOfTheGameEndsTheAnalysis_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("Отмена") << "cancel";
        QTest::newRow("a move played") << "move";
        QTest::newRow("a move taken back") << "take back";
        QTest::newRow("a new game") << "new game";
    }

    void aChangeOfTheGameEndsTheAnalysis()
    {
        QFETCH(QString, change);
        auto window = OpenTwoPersonWindow();
        PlayLongGame(*window);
        Find<QAction>(*window, "QuickGameAnalysisItem")->trigger();
        WaitForProgress(*window);
        if (change == "cancel")
            Find<QPushButton>(*window, "GameAnalysisCancel")->click();
        else if (change == "move")
            window->GameController().PlayMove(0);
        else if (change == "take back")
            Find<QAction>(*window, "BackMoveItem")->trigger();
        else
            UseGame(*window, 8, 8);
        QVERIFY(!AnalysesOf(*window).Running());
        QVERIFY(!Find<QProgressBar>(*window, "GameAnalysisProgress")->isVisible());
        QVERIFY(!Find<QPushButton>(*window, "GameAnalysisCancel")->isVisible());
        // Nothing of the stopped worker arrives later.
        QTest::qWait(300);
        QCoreApplication::processEvents();
        const size_t scored = ScoredPoints(*window);
        if (change == "new game") {
            QCOMPARE(scored, size_t{0});
            QCOMPARE(GraphOf(*window).Points().size(), size_t{0});
        } else {
            // The last moves were judged first, and the record still leads through them.
            QVERIFY(scored >= 1);
            QVERIFY(scored < 40);
        }
        QCOMPARE(ScoredPoints(*window), scored);
    }

    // The computer's move would end it at once: while the computer thinks no analysis starts.
    void noAnalysisStartsWhileTheComputerThinks()
    {
        auto window = OpenTwoPersonWindow();
        TGameController& controller = window->GameController();
        controller.SetMasterLimits({.TimeMs = 1000});
        controller.SetPlayers(PersonPlayer, MasterPlayer);
        auto* quick = Find<QAction>(*window, "QuickGameAnalysisItem");
        QVERIFY(quick->isEnabled());
        ClickSquares(*window, {"c3", "d4"});
        QVERIFY(controller.ComputerThinking());
        QVERIFY(!quick->isEnabled());
        QVERIFY(Find<QAction>(*window, "GameAnalysisPanelItem")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.ComputerThinking(), ComputerTimeoutMs);
        QVERIFY(quick->isEnabled());
    }

    // The worker stops with the window: nothing of it arrives for a window that is gone.
    void aWindowClosedMidwayEndsTheAnalysis()
    {
        auto window = OpenTwoPersonWindow();
        PlayLongGame(*window);
        Find<QAction>(*window, "QuickGameAnalysisItem")->trigger();
        WaitForProgress(*window);
        window->close();
        window.reset();
        QTest::qWait(300);
        QCoreApplication::processEvents();
    }

    // A move's mark and tooltip are worked out once: in a record judged throughout, a move played
    // or taken back costs the move generations it costs in a record judged nowhere, the record
    // written by square names or in numbers.
    void aJudgedRecordWorksOutOnlyTheNewMovesMark_data()
    {
        QTest::addColumn<bool>("numbered");
        QTest::newRow("square names") << false;
        QTest::newRow("numbers") << true;
    }

    void aJudgedRecordWorksOutOnlyTheNewMovesMark()
    {
        QFETCH(bool, numbered);
        constexpr int International = 2;
        auto window = OpenTwoPersonWindow();
        TGameController& controller = window->GameController();
        controller.SetGame(CreateStandardGame(International));
        controller.Game().OnChange();
        PlayLongGame(*window);
        controller.SetMasterLimits({.TimeMs = 10});
        Find<QAction>(*window, "MasterGameAnalysisItem")->trigger();
        WaitForTheEnd(*window);
        QCOMPARE(ScoredPoints(*window), size_t{40});
        // International's record is in numbers until the item is turned off.
        QAction* numbering = Find<QAction>(*window, "NumberedSquaresItem");
        if (numbering->isChecked() != numbered)
            numbering->trigger();

        const auto generationsOf = [](const std::function<void()>& act) {
            const int64_t before = GenerationsOnThisThread();
            act();
            QCoreApplication::processEvents();
            return GenerationsOnThisThread() - before;
        };
        const int64_t judgedMove = generationsOf([&] { controller.PlayMove(0); });
        const int64_t judgedBack = generationsOf([&] { controller.TakeBack(); });
        AnalysesOf(*window).ClearNotes();
        QCoreApplication::processEvents();
        QCOMPARE(generationsOf([&] { controller.PlayMove(0); }), judgedMove);
        QCOMPARE(generationsOf([&] { controller.TakeBack(); }), judgedBack);
    }

    // The marks kept from one position to the next are written again when the numbering changes.
    void aMarksBetterMoveFollowsTheNumbering()
    {
        QTemporaryDir folder;
        auto window = OpenTwoPersonWindow();
        OpenText(*window, folder, "[GameType \"20\"]\n1. 32-28 {[%eval +0.10] [%best 33-29 +0.50]} *\n");
        QAction* numbering = Find<QAction>(*window, "NumberedSquaresItem");
        const bool inNumbers = numbering->isChecked();
        const QString first = CellTip(*window, 1, 1);
        QVERIFY2(first.contains("Лучше "), qPrintable(first));
        QCOMPARE(first.contains("Лучше 33-29: +0.50"), inNumbers);
        numbering->trigger();
        QCOMPARE(CellTip(*window, 1, 1).contains("Лучше 33-29: +0.50"), !inNumbers);
        numbering->trigger();
        QCOMPARE(CellTip(*window, 1, 1), first);
    }

    void anAnnotatedFileShowsItsVerdictsAndIsSavedWithThem()
    {
        QTemporaryDir folder;
        auto window = OpenTwoPersonWindow();
        OpenText(*window, folder, AnnotatedFile);
        QVERIFY(!AnalysesOf(*window).Running());
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "e3-f4??", "g5:e3"}));
        const QString tip = CellTip(*window, 1, 1);
        QVERIFY2(tip.contains("Лучше c1-d2: -0.19"), qPrintable(tip));
        QVERIFY2(tip.endsWith("\nWhy?"), qPrintable(tip));
        QCOMPARE(CellTip(*window, 1, 2), QString("played at last"));
        QCOMPARE(ScoredPoints(*window), size_t{2});
        QCOMPARE(Find<QLabel>(*window, "SummaryWhite2")->text(), QString("1"));

        const QString saved = folder.filePath("saved.pdn");
        UseFile(*window, "SaveGameItem", saved);
        QFile written(saved);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(written.readAll());
        QVERIFY2(text.contains("1. e3-f4?? {[%eval #-15] [%best c1-d2 -0.19] Why?} 1... g5:e3 {[%eval #-14]}"),
                 qPrintable(text));
        QVERIFY2(text.contains("2. c1-d2 {played at last}"), qPrintable(text));
    }

    // A sign the file gave a move stays where the analysis gives none, and goes where it gives its own.
    void anAnalysedFileKeepsItsOwnSignsAndComments()
    {
        QTemporaryDir folder;
        auto window = OpenTwoPersonWindow();
        OpenText(*window, folder, "[FEN \"W:Wa1,c1,e3:Ba7,g5,h8\"]\n1. e3-f4! {bold} g5:e3?! {forced} *\n");
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "e3-f4!", "g5:e3?!"}));
        Find<QAction>(*window, "QuickGameAnalysisItem")->trigger();
        WaitForTheEnd(*window);
        // The capture is the best move: the file's sign stays, beside our evaluation.
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "e3-f4??", "g5:e3?!"}));
        QVERIFY2(CellTip(*window, 1, 1).endsWith("\nbold"), qPrintable(CellTip(*window, 1, 1)));
        QVERIFY2(CellTip(*window, 2, 1).endsWith("\nforced"), qPrintable(CellTip(*window, 2, 1)));
    }

    void aClickOnTheGraphLooksBackAtThatPosition()
    {
        auto window = OpenTwoPersonWindow();
        PlayHangingMan(*window);
        Find<QAction>(*window, "QuickGameAnalysisItem")->trigger();
        WaitForTheEnd(*window);
        TEvaluationGraph& graph = GraphOf(*window);
        QCOMPARE(graph.ShownPly(), 2);
        QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(graph.PlyX(1), graph.height() / 2));
        QCOMPARE(Find<QLabel>(*window, "GameStatus")->text(), BrowsingText());
        QCOMPARE(graph.ShownPly(), 1);
        QVERIFY(BoardShows(*window, window->GameController().History()[1].Position));
        // Left of the first move: the start. (A null point would click the middle.)
        QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(graph.ShownPly(), 0);
        // Back to the game: the graph follows.
        QTest::keyClick(BoardOf(*window), Qt::Key_Escape);
        QCOMPARE(graph.ShownPly(), 2);
    }

    // Short games of a small board and the several hundred half-moves of a large one: a click
    // where a move is drawn finds it, or its neighbour where more moves than pixels share the width.
    void theGraphFindsEveryMoveWhereItIsDrawn()
    {
        TEvaluationGraph graph;
        graph.resize(480, 120);
        for (const int32_t moves : {1, 7, 600}) {
            graph.SetPoints(std::vector<TGraphPoint>(static_cast<size_t>(moves), TGraphPoint{0, Analysis::TMark::None, {}}));
            const int32_t slack = moves > graph.width() - 2 * graph.PlyX(0) ? 1 : 0;
            for (int32_t ply = 0; ply <= moves; ++ply)
                QVERIFY2(std::abs(graph.PlyAt(graph.PlyX(ply)) - ply) <= slack, qPrintable(QString::number(ply)));
            QCOMPARE(graph.PlyAt(0), 0);
            QCOMPARE(graph.PlyAt(graph.width() - 1), moves);
        }
    }

private:
    std::unique_ptr<QTemporaryDir> Settings;
};

QTEST_MAIN(GameAnalysisTests)
#include "GameAnalysisTests.moc"
