// The turn loop: who moves next, the computer's reply through its thread, stopping it, and the
// end-of-game and draw messages.
#include "MainWindowFixture.h"

class TurnLoopTests : public QObject {
    Q_OBJECT

private slots:
    void stuckSideEndsTheGame_data()
    {
        QTest::addColumn<bool>("takeAllWin");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("message");
        QTest::newRow("White stuck, stuck side loses") << true << 0 << "Черные выиграли";
        QTest::newRow("Black stuck, stuck side loses") << true << 1 << "Белые выиграли";
        QTest::newRow("White stuck, giveaway") << false << 0 << "Белые выиграли";
        QTest::newRow("Black stuck, giveaway") << false << 1 << "Черные выиграли";
    }

    void stuckSideEndsTheGame()
    {
        QFETCH(bool, takeAllWin);
        QFETCH(int, side);
        QFETCH(QString, message);
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        TGameRules rules;
        rules.TakeAllWin = takeAllWin ? 1 : 0;
        UseGame(*window, 8, 8, rules);

        // The side to move has no piece at all; the other side has a man.
        const TPiece onlyPiece =
            side == 0 ? TPiece{"h8", &TGame::BlackMan} : TPiece{"a1", &TGame::WhiteMan};
        PutPosition(*window, {onlyPiece}, static_cast<int8_t>(side));

        DeliverAnnouncements();
        QCOMPARE(boxes.Shown, (std::vector<TShownMessage>{{TMessageIcon::Warning, message}}));
        QCOMPARE(window->GameController().TurnState(), tsNone);
    }

    void kingMoveLimitDraws_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("kingMoves");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("8x8, one short") << 8 << 31 << false;
        QTest::newRow("8x8, at the limit") << 8 << 32 << true;
        QTest::newRow("10x10, one short") << 10 << 49 << false;
        QTest::newRow("10x10, at the limit") << 10 << 50 << true;
        QTest::newRow("5x5, at the limit") << 5 << 12 << true;
    }

    void kingMoveLimitDraws()
    {
        QFETCH(int, side);
        QFETCH(int, kingMoves);
        QFETCH(bool, drawn);
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, PersonPlayer);
        UseGame(*window, side, side);
        PutPosition(*window, {{"a1", &TGame::WhiteKing}, {"a3", &TGame::BlackKing}}, 0,
                    static_cast<int8_t>(kingMoves - 1));

        ClickSquares(*window, {"a1", "b2"});
        DeliverAnnouncements();

        const TGame& game = window->GameController().Game();
        QCOMPARE(PieceOn(*window, "b2"), game.WhiteKing);
        QCOMPARE(int(game.Position[game.Board->CounterIndex]), kingMoves);
        // The new game's start and the move.
        QCOMPARE(window->GameController().HistoryCount(), 2);
        QCOMPARE(Find<QAction>(*window, "BackMoveItem")->isEnabled(), true);
        if (drawn) {
            QCOMPARE(boxes.Shown, std::vector<TShownMessage>{Warning("Ничья")});
            QCOMPARE(window->GameController().TurnState(), tsNone);
            QCOMPARE(GridRow(*window, 1), (QStringList{"1", "a1-b2", ""}));
        } else {
            QVERIFY(boxes.Shown.empty());
            QCOMPARE(window->GameController().TurnState(), tsPerson);
            QCOMPARE(GridRow(*window, 1), (QStringList{"1", "a1-b2", ""}));
        }
    }

    // The move that ends the game is on the board and in the record when its result is shown.
    void resultComesAfterTheLastMoveIsShown_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("win") << false << QStringList{"c3", "e5"} << "Белые выиграли"
                             << QStringList{"1", "c3:e5", ""};
        QTest::newRow("draw") << true << QStringList{"a1", "b2"} << "Ничья"
                              << QStringList{"1", "a1-b2", ""};
    }

    void resultComesAfterTheLastMoveIsShown()
    {
        QFETCH(bool, drawn);
        QFETCH(QStringList, clicks);
        QFETCH(QString, message);
        QFETCH(QStringList, row);
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        if (drawn)
            PutPosition(*window, {{"a1", &TGame::WhiteKing}, {"h8", &TGame::BlackKing}}, 0, 31);
        else
            PutPosition(*window, {{"c3", &TGame::WhiteMan}, {"d4", &TGame::BlackMan}});
        QImage pictureAtBox;
        QStringList rowAtBox;
        boxes.OnShown = [&](const TShownMessage&) {
            pictureAtBox = BoardOf(*window)->Picture();
            rowAtBox = GridRow(*window, 1);
        };

        ClickSquares(*window, {qPrintable(clicks[0]), qPrintable(clicks[1])});
        DeliverAnnouncements();

        QCOMPARE(boxes.Shown, std::vector<TShownMessage>{Warning(qPrintable(message))});
        QImage expected;
        DrawPosition(expected, BoardOf(*window)->Skin(), window->GameController().Game(),
                     window->GameController().Game().Position);
        QCOMPARE(pictureAtBox, expected);
        QCOMPARE(rowAtBox, row);
        QCOMPARE(window->GameController().TurnState(), tsNone);
    }

    // The result box runs an event loop of its own; a command given while it is open finds the
    // move that ended the game wholly done, and nothing of that move runs after the command.
    void aCommandWhileTheResultIsShownKeepsTheGameWhole()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        PutPosition(*window, {{"a1", &TGame::WhiteKing}, {"h8", &TGame::BlackKing}}, 0, 31);
        boxes.OnShown = [&](const TShownMessage&) {
            if (boxes.Shown.size() == 1)
                ChoosePlayers(Find<QAction>(*window, "NewItem"), 0, 1);
        };

        ClickSquares(*window, {"a1", "b2"});
        DeliverAnnouncements();

        QCOMPARE(boxes.Shown, std::vector<TShownMessage>{Warning("Ничья")});
        const TGameController& controller = window->GameController();
        QCOMPARE(controller.HistoryCount(), 1);
        QCOMPARE(controller.Game().Position, controller.History().front().Position);
        QCOMPARE(controller.TurnState(), tsPerson);
        QVERIFY(!controller.ComputerThinking());
        QVERIFY(!Find<QAction>(*window, "BackMoveItem")->isEnabled());
        QCOMPARE(GridRow(*window, 1), (QStringList{"", "", ""}));
    }

    void drawInAStuckPositionAlsoEndsTheGame()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        // Black's king move reaches the limit and leaves White's man on a7 without a move.
        PutPosition(*window,
                    {{"a7", &TGame::WhiteMan}, {"b8", &TGame::BlackMan}, {"h2", &TGame::BlackKing}},
                    1, 31);

        ClickSquares(*window, {"h2", "g1"});
        DeliverAnnouncements();

        QCOMPARE(boxes.Shown,
                 (std::vector<TShownMessage>{Warning("Ничья"), Warning("Черные выиграли")}));
        QCOMPARE(window->GameController().TurnState(), tsNone);
        QVERIFY(!window->GameController().ComputerThinking());
    }

    // The legal moves are listed once per move, whoever plays it: the status bar, the marks, the
    // board's input and the end-of-game check all read that one list. The computer's own search
    // generates on its worker, which this thread's count leaves out.
    void aMoveListsTheLegalMovesOnce()
    {
        auto window = OpenMainWindow();
        const int64_t atStart = GenerationsOnThisThread();
        ClickSquares(*window, {"c3", "d4"});
        DeliverAnnouncements();
        QCOMPARE(GenerationsOnThisThread() - atStart, int64_t{1});

        const int64_t beforeReply = GenerationsOnThisThread();
        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().TurnState(), tsPerson, ComputerTimeoutMs);
        DeliverAnnouncements();
        QCOMPARE(window->GameController().HistoryCount(), 2);
        QCOMPARE(GenerationsOnThisThread() - beforeReply, int64_t{1});
    }

    void computerRepliesThroughItsThread()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();

        ClickSquares(*window, {"c3", "d4"});
        QCOMPARE(window->GameController().TurnState(), tsComputer);
        QVERIFY(window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().Brain().Level, 1);

        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().TurnState(), tsPerson,
                                  ComputerTimeoutMs);
        QVERIFY(!window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().SideToMove(), 0);
        QCOMPARE(window->GameController().HistoryCount(), 2);
        QCOMPARE(window->GameController().History().back().Position,
                 window->GameController().Game().Position);
        const QString reply =
            QString::fromStdString(window->GameController().History().back().MoveText.Str());
        QVERIFY(!reply.isEmpty());
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", reply}));
        QVERIFY(boxes.Shown.empty());
    }

    void computerAgainstComputerPlaysToTheEnd()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();

        window->GameController().ContinueGame(1, 1);

        QTRY_VERIFY_WITH_TIMEOUT(!boxes.Shown.empty(), ComputerTimeoutMs);
        QCOMPARE(window->GameController().TurnState(), tsNone);
        QVERIFY(!window->GameController().ComputerThinking());
        QVERIFY(IsGameResult(boxes.Shown.front()));
        const int32_t played = window->GameController().HistoryCount();
        QVERIFY(played > 10);
        DeliverQueuedHandBacks();
        QCOMPARE(window->GameController().HistoryCount(), played);
    }

    void restartingTheComputersTurnMakesOneMove()
    {
        auto window = OpenMainWindow();

        window->GameController().ContinueGame(5, PersonPlayer);
        window->GameController().ContinueGame(5, PersonPlayer);

        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().TurnState(), tsPerson,
                                  ComputerTimeoutMs);
        QCOMPARE(window->GameController().HistoryCount(), 1);
        QCOMPARE(window->GameController().SideToMove(), 1);
        DeliverQueuedHandBacks();
        QCOMPARE(window->GameController().HistoryCount(), 1);
    }

    void computerWithoutMovesHandsBackAnEmptyMove()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        PutPosition(*window, {{"a1", &TGame::WhiteMan}}, 1);
        const TBoardState stuck = window->GameController().Game().Position;
        DeliverAnnouncements();
        QCOMPARE(boxes.Shown, std::vector<TShownMessage>{Warning("Белые выиграли")});

        window->GameController().ContinueGame(PersonPlayer, 1);

        QTRY_COMPARE_WITH_TIMEOUT(boxes.Shown.size(), size_t(2), ComputerTimeoutMs);
        QCOMPARE(boxes.Shown.back(), Warning("Белые выиграли"));
        QCOMPARE(window->GameController().Game().Position, stuck);
        QCOMPARE(window->GameController().HistoryCount(), 1);
        QCOMPARE(window->GameController().History()[0].MoveText.Length, 0);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "", ""}));
        QCOMPARE(window->GameController().TurnState(), tsNone);
    }

    void stopWhileThinkingKeepsThePosition_data()
    {
        QTest::addColumn<int>("player");
        QTest::newRow("strength 5") << 5;
        QTest::newRow("master") << MasterPlayer;
    }

    void stopWhileThinkingKeepsThePosition()
    {
        QFETCH(int, player);
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, player);
        // The master searches until it is stopped.
        window->GameController().SetMasterLimits({});
        UseGame(*window, 10, 10);
        ClickSquares(*window, {"b4", "c5"});
        const TBoardState afterPersonsMove = window->GameController().Game().Position;
        QVERIFY(window->GameController().ComputerThinking());

        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);

        QVERIFY(!window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().TurnState(), tsComputer);
        DeliverQueuedHandBacks();
        QCOMPARE(window->GameController().Game().Position, afterPersonsMove);
        QCOMPARE(window->GameController().HistoryCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "b4-c5", ""}));
        ClickSquare(*window, "c7");
        QVERIFY(BoardOf(*window)->Frames().empty());
        QVERIFY(boxes.Shown.empty());
    }

    void aReplacedGameStopsTheComputer()
    {
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, 5);
        UseGame(*window, 10, 10);
        ClickSquares(*window, {"b4", "c5"});
        QVERIFY(window->GameController().ComputerThinking());

        UseGame(*window, 8, 8);

        QVERIFY(!window->GameController().ComputerThinking());
        const TBoardState start = window->GameController().Game().Position;
        DeliverQueuedHandBacks();
        QCOMPARE(window->GameController().Game().Position, start);
        QCOMPARE(GridRow(*window, 1), (QStringList{"", "", ""}));
    }

    void aFailedComputerTurnIsReportedAndThePlayGoesOn()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, 5);
        ClickSquares(*window, {"c3", "d4"});
        const TBoardState afterPersonsMove = window->GameController().Game().Position;
        QVERIFY(window->GameController().ComputerThinking());

        // The search gives up without a move, as it does when it fails.
        window->GameController().Brain().StopRequested = true;

        QTRY_COMPARE_WITH_TIMEOUT(boxes.Shown.size(), size_t(1), ComputerTimeoutMs);
        QCOMPARE(boxes.Shown, (std::vector<TShownMessage>{
                                  {TMessageIcon::Error,
                                   "Компьютер не смог сделать ход. Игра остановлена: продолжите её "
                                   "командой «Продолжение» или верните ход."}}));
        QVERIFY(!window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().TurnState(), tsNone);
        QCOMPARE(window->GameController().Game().Position, afterPersonsMove);
        QCOMPARE(window->GameController().HistoryCount(), 1);

        // Continue hands the turn to the computer again, and it moves.
        window->GameController().ContinueGame(PersonPlayer, 1);
        QCOMPARE(window->GameController().TurnState(), tsComputer);
        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().TurnState(), tsPerson,
                                  ComputerTimeoutMs);
        QCOMPARE(window->GameController().HistoryCount(), 2);
        QCOMPARE(boxes.Shown.size(), size_t(1));
    }
};

QTEST_MAIN(TurnLoopTests)
#include "TurnLoopTests.moc"
