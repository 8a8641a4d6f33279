// The master, the seventh player: chosen in the players dialog, it plays the analysis' search on
// a worker of its own through the same turn loop as the computer's strengths.
#include "MainWindowFixture.h"
#include "analysis/Search.h"

#include <QLabel>

class MasterPlayerTests : public QObject {
    Q_OBJECT

private slots:
    void masterAgainstMasterPlaysToTheEnd()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        UseGame(*window, 6, 6);
        window->GameController().SetMasterLimits({.Depth = 3});
        QStringList thinking;
        connect(&window->GameController(), &TGameController::ThinkingProgress, window.get(),
                [&] { thinking << Find<QLabel>(*window, "GameStatus")->text(); });

        ChoosePlayers(Find<QAction>(*window, "NewItem"), MasterPlayer, MasterPlayer);

        QCOMPARE(window->GameController().WhitePlayer(), MasterPlayer);
        QCOMPARE(Find<QLabel>(*window, "GameStatus")->text(), QString("Компьютер думает…"));
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.Shown.empty(), ComputerTimeoutMs);
        QVERIFY(IsGameResult(boxes.Shown.front()));
        QCOMPARE(window->GameController().TurnState(), tsNone);
        QVERIFY(!window->GameController().ComputerThinking());
        const int32_t played = window->GameController().HistoryCount();
        QVERIFY(played > 4);
        QVERIFY(thinking.contains("Компьютер думает… глубина 3"));
        DeliverQueuedHandBacks();
        QCOMPARE(window->GameController().HistoryCount(), played);
    }

    void masterRepliesWithTheSearchsMove()
    {
        auto window = OpenMainWindow();
        const Analysis::TSearchLimits limits{.Nodes = 3000};
        window->GameController().SetMasterLimits(limits);
        window->GameController().SetPlayers(PersonPlayer, MasterPlayer);

        ClickSquares(*window, {"c3", "d4"});
        QVERIFY(window->GameController().ComputerThinking());
        const TGame& game = window->GameController().Game();
        const Analysis::TSearchReport expected = Analysis::Analyse(game, game.Position, limits);

        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().TurnState(), tsPerson,
                                  ComputerTimeoutMs);
        QCOMPARE(window->GameController().HistoryCount(), 2);
        QCOMPARE(game.Position, expected.After);
        const QString reply = QString::fromStdString(MoveText(*game.Board, expected.Line[0]).Str());
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", reply}));
        // The strengths' brain is not touched by the master.
        QCOMPARE(window->GameController().Brain().Level, 1);
    }

    // Space on the board ("Ходи сейчас"): the master, searching without a limit, plays at once
    // what it has found; the five strengths keep to their exact search.
    void hurryingTheComputer_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<bool>("hurried");
        QTest::newRow("master") << MasterPlayer << true;
        QTest::newRow("strength 5") << 5 << false;
    }

    void hurryingTheComputer()
    {
        QFETCH(int, player);
        QFETCH(bool, hurried);
        auto window = OpenMainWindow();
        window->GameController().SetMasterLimits({});
        window->GameController().SetPlayers(PersonPlayer, player);
        UseGame(*window, 10, 10);
        ClickSquares(*window, {"b4", "c5"});
        QVERIFY(window->GameController().ComputerThinking());
        if (hurried)
            QTRY_VERIFY_WITH_TIMEOUT(window->GameController().ThinkingDepth() >= 2, ComputerTimeoutMs);
        QAction* hurry = Find<QAction>(*window, "HurryItem");
        QCOMPARE(hurry->isEnabled(), hurried);
        std::vector<TBoardState> replies(window->GameController().LegalMoves().Positions.begin(),
                                         window->GameController().LegalMoves().Positions.begin() +
                                             window->GameController().LegalMoves().Count);

        BoardOf(*window)->setFocus();
        QTest::keyClick(BoardOf(*window), Qt::Key_Space);

        if (!hurried) {
            DeliverQueuedHandBacks();
            QVERIFY(window->GameController().ComputerThinking());
            window->GameController().StopComputer();
            return;
        }
        QTRY_COMPARE(window->GameController().TurnState(), tsPerson);
        QCOMPARE(window->GameController().HistoryCount(), 3);
        QVERIFY(std::find(replies.begin(), replies.end(), window->GameController().Game().Position) !=
                replies.end());
        QVERIFY(!hurry->isEnabled());
    }

    void closingWhileTheMasterThinksEndsItsSearch()
    {
        auto window = OpenMainWindow();
        window->GameController().SetMasterLimits({});
        window->GameController().ContinueGame(MasterPlayer, PersonPlayer);
        QVERIFY(window->GameController().ComputerThinking());
        QTRY_VERIFY_WITH_TIMEOUT(window->GameController().ThinkingDepth() >= 2, ComputerTimeoutMs);

        window.reset();
        DeliverQueuedHandBacks();
    }
};

QTEST_MAIN(MasterPlayerTests)
#include "MasterPlayerTests.moc"
