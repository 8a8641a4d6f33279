// The "Анализ" menu: a hint that plays nothing, the master's time, and the analysis panel that
// follows the position shown on a worker of its own.
#include "AnalysisOptions.h"
#include "AnalysisPanel.h"
#include "AnalysisTexts.h"
#include "CountForms.h"
#include "HelpViewer.h"
#include "MainWindowFixture.h"
#include "MasterTimes.h"
#include "ModalDialogs.h"
#include "MovePaths.h"
#include "Results.h"
#include "analysis/Search.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWindow>

#include <private/qwindow_p.h>

namespace {

TAnalysisPanel* PanelOf(const TMain& window)
{
    return Find<TAnalysisPanel>(window, "AnalysisPanel");
}

QString PanelValue(const TMain& window, const char* name)
{
    // The word joiners that keep a move on one line are not read.
    return Find<QLabel>(window, name)->text().remove(QChar(0x2060));
}

// The panel's best line begins with a legal move of the position on the board.
bool PanelLineFitsTheBoard(const TMain& window)
{
    const QString first = PanelValue(window, "LineValue").section(QLatin1Char(' '), 0, 0);
    const TMover& moves = window.GameController().LegalMoves();
    for (int32_t i = 0; i < moves.Count; ++i) {
        if (QString::fromStdString(moves.Texts[static_cast<size_t>(i)].Str()) == first)
            return true;
    }
    return false;
}

void ShowPanel(TMain& window)
{
    QAction* item = Find<QAction>(window, "AnalysisPanelItem");
    if (!item->isChecked())
        item->trigger();
}

}  // namespace

class AnalysisTests : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from an empty settings file of its own.
    void init()
    {
        Settings = UseEmptySettings();
    }

    void hintMarksTheSearchsMoveAndPlaysNothing()
    {
        auto window = OpenTwoPersonWindow();
        StartRecordedGame(*window);
        PlayQuietMove(*window, "c3-d4");
        const Analysis::TSearchLimits limits{.Nodes = 3000};
        window->GameController().SetMasterLimits(limits);
        const TGame& game = window->GameController().Game();
        const TBoardState position = game.Position;
        const Analysis::TSearchReport expected = Analysis::Analyse(game, position, limits);

        QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);

        QCOMPARE(window->statusBar()->currentMessage(), QString("Подсказка: ищу ход…"));
        QTRY_VERIFY_WITH_TIMEOUT(!BoardOf(*window)->Marks(TBoardMark::Hint).empty(),
                                 ComputerTimeoutMs);
        QCOMPARE(BoardOf(*window)->Marks(TBoardMark::Hint),
                 MovePathCells(*game.Board, expected.Line[0]));
        const QString move = QString::fromStdString(MoveText(*game.Board, expected.Line[0]).Str());
        QVERIFY(window->statusBar()->currentMessage().startsWith("Подсказка: " + move +
                                                                 ", оценка для белых "));
        QCOMPARE(game.Position, position);
        QCOMPARE(window->GameController().HistoryCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", ""}));
        QCOMPARE(window->GameController().SideToMove(), 1);
        QCOMPARE(window->GameController().TurnState(), tsPerson);

        // The next position takes the hint away.
        PlayQuietMove(*window, move);
        QVERIFY(BoardOf(*window)->Marks(TBoardMark::Hint).empty());
        QCOMPARE(window->statusBar()->currentMessage(), QString());
    }

    void hintIsForgottenWhenThePositionChangesFirst()
    {
        auto window = OpenTwoPersonWindow();
        window->GameController().SetMasterLimits({});
        QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);

        PlayQuietMove(*window, "c3-d4");
        DeliverQueuedHandBacks();

        QVERIFY(BoardOf(*window)->Marks(TBoardMark::Hint).empty());
        QCOMPARE(window->statusBar()->currentMessage(), QString());
    }

    // Where a hint cannot be looked for, its command is off, its key too, and back on once it can.
    void hintIsOffWhileItCannotLookForAMove()
    {
        auto window = OpenMainWindow();
        TGameController& controller = window->GameController();
        controller.SetMasterLimits({.TimeMs = 1000});
        controller.SetPlayers(PersonPlayer, MasterPlayer);
        auto* hint = Find<QAction>(*window, "HintItem");
        QVERIFY(hint->isEnabled());

        ClickSquares(*window, {"c3", "d4"});
        QVERIFY(controller.ComputerThinking());
        QVERIFY(!hint->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(window->statusBar()->currentMessage().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.ComputerThinking(), ComputerTimeoutMs);
        QVERIFY(hint->isEnabled());

        // A position looked back at.
        QTest::keyClick(BoardOf(*window), Qt::Key_Home);
        QVERIFY(!hint->isEnabled());
        QTest::keyClick(BoardOf(*window), Qt::Key_Escape);
        QVERIFY(hint->isEnabled());

        // No move to find: White's man is shut in.
        controller.SetPlayers(PersonPlayer, PersonPlayer);
        PutPosition(*window, {{"a1", &TGame::WhiteMan}, {"b2", &TGame::BlackMan}, {"c3", &TGame::BlackMan}});
        QVERIFY(!hint->isEnabled());
        PutPosition(*window, {{"a1", &TGame::WhiteMan}, {"c3", &TGame::BlackMan}});
        QVERIFY(hint->isEnabled());

        // A game drawn by the king-move limit, where the kings could still move.
        const auto limit = static_cast<int8_t>(KingMoveLimit(*controller.Game().Board));
        PutPosition(*window, {{"a1", &TGame::WhiteKing}, {"h6", &TGame::BlackKing}}, 0, limit);
        QVERIFY(controller.LegalMoves().Count > 0);
        QVERIFY(!hint->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(window->statusBar()->currentMessage().isEmpty());
        PutPosition(*window, {{"a1", &TGame::WhiteKing}, {"h6", &TGame::BlackKing}}, 0, limit - 1);
        QVERIFY(hint->isEnabled());
    }

    void masterTimeIsChosenAndRemembered_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<qlonglong>("time");
        QTest::newRow("0.5 s") << 0 << true << 500LL;
        QTest::newRow("10 s") << 3 << true << 10000LL;
        QTest::newRow("cancelled") << 2 << false << 1000LL;
    }

    void masterTimeIsChosenAndRemembered()
    {
        QFETCH(int, index);
        QFETCH(bool, accept);
        QFETCH(qlonglong, time);
        auto window = OpenMainWindow();
        QCOMPARE(window->GameController().MasterLimits().TimeMs, 1000);
        int shownIndex = -1;
        TModalAnswerer answer(AnswerDialogsOf<TMasterTime>([=, &shownIndex](TMasterTime& dialog) {
            shownIndex = Find<QComboBox>(dialog, "Times")->currentIndex();
            Find<QComboBox>(dialog, "Times")->setCurrentIndex(index);
            (accept ? Find<QPushButton>(dialog, "OK") : Find<QPushButton>(dialog, "Cancel"))->click();
            return dialog.result();
        }));

        Find<QAction>(*window, "MasterTimeItem")->trigger();

        QCOMPARE(shownIndex, 1);
        QCOMPARE(window->GameController().MasterLimits().TimeMs, time);
        window.reset();
        QCOMPARE(OpenMainWindow()->GameController().MasterLimits().TimeMs, time);
    }

    // One thread a core unless chosen; the choice holds for the master through a change of its
    // time and is remembered.
    void searchThreadsAreChosenAndRemembered()
    {
        const int32_t cores = SearchThreadCount({});
        if (cores == 1)
            QSKIP("one core: nothing to choose");
        auto window = OpenMainWindow();
        QCOMPARE(window->GameController().MasterLimits().Threads, cores);
        QVERIFY(Find<QAction>(*window, "SearchThreadsAll")->isChecked());

        Find<QAction>(*window, "SearchThreads1")->trigger();
        QCOMPARE(window->GameController().MasterLimits().Threads, 1);
        TModalAnswerer answer(AnswerDialogsOf<TMasterTime>([](TMasterTime& dialog) {
            Find<QComboBox>(dialog, "Times")->setCurrentIndex(2);
            Find<QPushButton>(dialog, "OK")->click();
            return dialog.result();
        }));
        Find<QAction>(*window, "MasterTimeItem")->trigger();
        QCOMPARE(window->GameController().MasterLimits().TimeMs, 3000);
        QCOMPARE(window->GameController().MasterLimits().Threads, 1);

        window.reset();
        window = OpenMainWindow();
        QCOMPARE(window->GameController().MasterLimits().Threads, 1);
        QVERIFY(Find<QAction>(*window, "SearchThreads1")->isChecked());
        Find<QAction>(*window, "SearchThreadsAll")->trigger();
        QCOMPARE(window->GameController().MasterLimits().Threads, cores);
    }

    // F1 asks for the analysis topic in the panel and the master's time dialog; the board beside
    // the panel keeps the main window's topic.
    void helpKeyAsksForTheAnalysisTopic()
    {
        THelpRecorder help;
        auto window = OpenMainWindow();
        ShowPanel(*window);
        QLabel* evaluation = Find<QLabel>(*window, "EvaluationValue");
        evaluation->setFocus();
        QTest::keyClick(evaluation, Qt::Key_F1);
        BoardOf(*window)->setFocus();
        QTest::keyClick(BoardOf(*window), Qt::Key_F1);

        TMasterTime dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QComboBox* times = Find<QComboBox>(dialog, "Times");
        times->setFocus();
        QTest::keyClick(times, Qt::Key_F1);

        QCOMPARE(help.Contexts, (std::vector<int>{130, 10, 130}));
    }

    void panelIsOffByDefaultAndRemembered()
    {
        auto window = OpenMainWindow();
        const QSize plain = window->size();
        QVERIFY(!PanelOf(*window)->isVisible());
        QVERIFY(!PanelOf(*window)->Searching());

        ShowPanel(*window);
        QVERIFY(PanelOf(*window)->isVisible());
        QVERIFY(window->width() > plain.width());
        window.reset();

        window = OpenMainWindow();
        QVERIFY(PanelOf(*window)->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!PanelValue(*window, "DepthValue").isEmpty(), ComputerTimeoutMs);
        Find<QAction>(*window, "AnalysisPanelItem")->trigger();
        QVERIFY(!PanelOf(*window)->isVisible());
        QVERIFY(!PanelOf(*window)->Searching());
        window.reset();

        window = OpenMainWindow();
        QVERIFY(!PanelOf(*window)->isVisible());
        QCOMPARE(window->size(), plain);

        // Its own close button is remembered too.
        ShowPanel(*window);
        PanelOf(*window)->close();
        QVERIFY(!Find<QAction>(*window, "AnalysisPanelItem")->isChecked());
        window.reset();
        QVERIFY(!OpenMainWindow()->findChild<TAnalysisPanel*>("AnalysisPanel")->isVisible());
    }

    void panelFollowsMovesTakeBackAndANewGame()
    {
        auto window = OpenTwoPersonWindow();
        StartRecordedGame(*window);
        ShowPanel(*window);
        QTRY_VERIFY_WITH_TIMEOUT(PanelLineFitsTheBoard(*window), ComputerTimeoutMs);
        QVERIFY(PanelValue(*window, "EvaluationValue").contains(QRegularExpression("^[+-]\\d+\\.\\d\\d$")));
        QVERIFY(PanelValue(*window, "DepthValue").toInt() > 0);
        QVERIFY(QLocale().toLongLong(PanelValue(*window, "SpeedValue")) >= 0);

        PlayQuietMove(*window, "c3-d4");
        QTRY_VERIFY_WITH_TIMEOUT(PanelLineFitsTheBoard(*window), ComputerTimeoutMs);
        QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(window->GameController().SideToMove(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(PanelLineFitsTheBoard(*window), ComputerTimeoutMs);
        PlayQuietMove(*window, "c3-d4");
        StartRecordedGame(*window);
        QCOMPARE(window->GameController().SideToMove(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(PanelLineFitsTheBoard(*window), ComputerTimeoutMs);
        QVERIFY(PanelOf(*window)->Searching());
    }

    // Looking back, the panel analyses the position shown, and the game's again after it.
    void panelFollowsThePositionLookedBackAt()
    {
        auto window = OpenTwoPersonWindow();
        StartRecordedGame(*window);
        ShowPanel(*window);
        PlayQuietMove(*window, "c3-d4");
        QTRY_VERIFY_WITH_TIMEOUT(PanelLineFitsTheBoard(*window), ComputerTimeoutMs);

        BoardOf(*window)->setFocus();
        QTest::keyClick(BoardOf(*window), Qt::Key_Home);
        const QStringList whiteOpenings{"a3-b4", "c3-b4", "c3-d4", "e3-d4",
                                        "e3-f4", "g3-f4", "g3-h4"};
        QTRY_VERIFY_WITH_TIMEOUT(
            whiteOpenings.contains(PanelValue(*window, "LineValue").section(QLatin1Char(' '), 0, 0)),
            ComputerTimeoutMs);

        QTest::keyClick(BoardOf(*window), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(PanelLineFitsTheBoard(*window), ComputerTimeoutMs);
    }

    // Scores from either side's view, named from White's: a figure, or the winner.
    void evaluationsAreWhitesAndWinsNameTheWinner_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("evaluation");
        QTest::addColumn<QString>("hint");
        using Analysis::TableWinScore;
        using Analysis::WinScore;
        QTest::newRow("White ahead, White to move")
            << 35 << 0 << "+0.35" << "Подсказка: c3-d4, оценка для белых +0.35";
        QTest::newRow("Black two men up, Black to move")
            << 296 << 1 << "-2.96" << "Подсказка: c3-d4, оценка для белых -2.96";
        QTest::newRow("level") << 0 << 1 << "+0.00" << "Подсказка: c3-d4, оценка для белых +0.00";
        // The winner's moves are counted: 9 plies with the winner to move are its 5 moves.
        QTest::newRow("Black wins, Black to move")
            << WinScore - 9 << 1 << "черные выигрывают за 5 ходов"
            << "Подсказка: c3-d4, черные выигрывают за 5 ходов";
        QTest::newRow("Black wins, White to move")
            << -(WinScore - 2) << 0 << "черные выигрывают за 1 ход"
            << "Подсказка: c3-d4, черные выигрывают за 1 ход";
        QTest::newRow("White wins, White to move")
            << WinScore - 3 << 0 << "белые выигрывают за 2 хода"
            << "Подсказка: c3-d4, белые выигрывают за 2 хода";
        QTest::newRow("White wins, Black to move")
            << -(WinScore - 42) << 1 << "белые выигрывают за 21 ход"
            << "Подсказка: c3-d4, белые выигрывают за 21 ход";
        // No move is left: the game is over, not won in 0 moves.
        QTest::newRow("Black has no move")
            << -WinScore << 1 << "Белые выиграли" << "Подсказка: c3-d4, Белые выиграли";
        // The endgame tables know who wins, not in how many moves.
        QTest::newRow("White wins by the tables, Black to move")
            << -(TableWinScore - 17) << 1 << "белые выигрывают по таблицам окончаний"
            << "Подсказка: c3-d4, белые выигрывают по таблицам окончаний";
        QTest::newRow("Black wins by the tables, Black to move")
            << TableWinScore << 1 << "черные выигрывают по таблицам окончаний"
            << "Подсказка: c3-d4, черные выигрывают по таблицам окончаний";
    }

    void evaluationsAreWhitesAndWinsNameTheWinner()
    {
        QFETCH(int, score);
        QFETCH(int, side);
        QFETCH(QString, evaluation);
        QFETCH(QString, hint);
        QCOMPARE(EvaluationText(score, side), evaluation);
        QCOMPARE(HintText("c3-d4", score, side), hint);
    }

    void countsTakeTheirRussianForm_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("form");
        QTest::newRow("ход") << QList<int>{1, 21, 31, 101, 121} << int(TCountForm::One);
        QTest::newRow("хода") << QList<int>{2, 3, 4, 22, 24, 102, 134} << int(TCountForm::Few);
        QTest::newRow("ходов") << QList<int>{0, 5, 9, 10, 11, 12, 14, 19, 20, 25, 100, 111, 112, 114}
                               << int(TCountForm::Many);
    }

    void countsTakeTheirRussianForm()
    {
        QFETCH(QList<int>, counts);
        QFETCH(int, form);
        for (int count : counts)
            QVERIFY2(int(RussianCountForm(count)) == form, qPrintable(QString::number(count)));
    }

    void panelShowsAWinFromWhitesSide_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("evaluation");
        QTest::addColumn<QString>("line");
        QTest::newRow("White to move") << 0 << "белые выигрывают за 1 ход" << "c3:e5";
        QTest::newRow("Black to move") << 1 << "черные выигрывают за 1 ход" << "d4:f2";
        QTest::newRow("no move left") << 2 << "Черные выиграли" << "";
        // Two kings and a man against a king: the tables know the win, the line goes to the
        // man's crowning.
        QTest::newRow("won ending from the tables") << 3 << "черные выигрывают по таблицам окончаний" << "f2-g1";
    }

    void panelShowsAWinFromWhitesSide()
    {
        QFETCH(int, side);
        QFETCH(QString, evaluation);
        QFETCH(QString, line);
        TMessageBoxRecorder boxes;
        auto window = OpenTwoPersonWindow();
        ShowPanel(*window);
        // The side to move takes the other's last piece, or has none left.
        if (side == 0)
            PutPosition(*window, {{"c3", &TGame::WhiteMan}, {"d4", &TGame::BlackMan}}, 0);
        else if (side == 1)
            PutPosition(*window, {{"e3", &TGame::WhiteMan}, {"d4", &TGame::BlackMan}}, 1);
        else if (side == 2)
            PutPosition(*window, {{"d4", &TGame::BlackMan}}, 0);
        else
            PutPosition(*window,
                        {{"h2", &TGame::WhiteKing}, {"f2", &TGame::BlackMan}, {"c3", &TGame::BlackKing},
                         {"h6", &TGame::BlackKing}},
                        1);

        QTRY_COMPARE_WITH_TIMEOUT(PanelValue(*window, "EvaluationValue"), evaluation,
                                  ComputerTimeoutMs);
        QCOMPARE(PanelValue(*window, "LineValue"), line);
        // A root decided at once searches no node to measure a speed by.
        QVERIFY(PanelValue(*window, "SpeedValue") != "0");
        const auto* form = qobject_cast<QFormLayout*>(Find<QLabel>(*window, "EvaluationValue")
                                                          ->parentWidget()->layout());
        QCOMPARE(qobject_cast<QLabel*>(form->labelForField(Find<QLabel>(*window, "EvaluationValue")))
                     ->text(),
                 QString("Оценка для белых"));
    }

    // A finished game has nothing to analyse: the panel gives its result, no depth, speed or line,
    // and searches nothing.
    void panelAtAFinishedGameGivesItsResult_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QString>("result");
        QTest::newRow("White has no piece left") << false << "Черные выиграли";
        QTest::newRow("the king-move draw") << true << "Ничья";
    }

    void panelAtAFinishedGameGivesItsResult()
    {
        QFETCH(bool, drawn);
        QFETCH(QString, result);
        TMessageBoxRecorder boxes;
        auto window = OpenTwoPersonWindow();
        ShowPanel(*window);
        if (drawn) {
            const auto limit = static_cast<int8_t>(KingMoveLimit(*window->GameController().Game().Board));
            PutPosition(*window, {{"a1", &TGame::WhiteKing}, {"h8", &TGame::BlackKing}, {"h6", &TGame::BlackKing}}, 0,
                        limit);
        } else {
            PutPosition(*window, {{"d4", &TGame::BlackMan}}, 0);
        }

        QTRY_COMPARE(PanelValue(*window, "EvaluationValue"), result);
        for (const char* name : {"DepthValue", "SpeedValue", "LineValue"})
            QVERIFY2(PanelValue(*window, name).isEmpty(), name);
        QVERIFY(!PanelOf(*window)->Searching());
    }

    void panelWaitsWhileTheComputerThinks()
    {
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, 5);
        UseGame(*window, 10, 10);
        ShowPanel(*window);
        QTRY_VERIFY(PanelOf(*window)->Searching());

        ClickSquares(*window, {"b4", "c5"});
        QVERIFY(window->GameController().ComputerThinking());
        QCoreApplication::processEvents();
        QVERIFY(!PanelOf(*window)->Searching());

        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(PanelOf(*window)->Searching());
    }

    void panelRestsWhileTheWindowIsOutOfSight_data()
    {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("minimised") << true;
        // A window manager unmaps a window on another virtual desktop: it is no longer exposed.
        QTest::newRow("on another desktop") << false;
    }

    // Nobody can see the panel: it stops searching, keeps what it found, and goes on once the
    // window is back.
    void panelRestsWhileTheWindowIsOutOfSight()
    {
        QFETCH(bool, minimised);
        auto window = OpenTwoPersonWindow();
        ShowPanel(*window);
        QTRY_VERIFY_WITH_TIMEOUT(!PanelValue(*window, "DepthValue").isEmpty(), ComputerTimeoutMs);
        QWindow* handle = window->windowHandle();
        // What the platform says of a window unmapped and mapped again, as it says it.
        const auto expose = [handle](bool exposed) {
            QWindowPrivate::get(handle)->exposed = exposed;
            QExposeEvent event(exposed ? QRegion(QRect(QPoint(), handle->size())) : QRegion());
            QCoreApplication::sendEvent(handle, &event);
        };

        if (minimised)
            window->showMinimized();
        else
            expose(false);
        QCoreApplication::processEvents();
        QVERIFY(!PanelOf(*window)->Searching());
        const QString depth = PanelValue(*window, "DepthValue");
        QVERIFY(!depth.isEmpty());
        // A request to paint while out of sight changes nothing.
        if (!minimised)
            expose(false);
        QTest::qWait(50);
        QVERIFY(!PanelOf(*window)->Searching());

        if (minimised)
            window->showNormal();
        else
            expose(true);
        QTRY_VERIFY(PanelOf(*window)->Searching());
    }

    void closingWhileThePanelAndAHintThinkEndsTheirSearches()
    {
        auto window = OpenTwoPersonWindow();
        window->GameController().SetMasterLimits({});
        ShowPanel(*window);
        QTRY_VERIFY_WITH_TIMEOUT(PanelValue(*window, "DepthValue").toInt() >= 2, ComputerTimeoutMs);
        QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);

        window.reset();
        DeliverQueuedHandBacks();
    }

private:
    std::unique_ptr<QTemporaryDir> Settings;
};

QTEST_MAIN(AnalysisTests)
#include "AnalysisTests.moc"
