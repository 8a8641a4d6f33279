// The turn loop: who moves next, the computer's reply through its thread, stopping it, and the
// end-of-game and draw messages.
#include "MainWindowFixture.h"

namespace {

constexpr int ComputerTimeoutMs = 60000;

TShownMessage Warning(const char* text)
{
    return {TMessageIcon::Warning, QString::fromUtf8(text)};
}

}  // namespace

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

        QCOMPARE(boxes.Shown, (std::vector<TShownMessage>{{TMessageIcon::Warning, message}}));
        QCOMPARE(window->TurnState, tsNone);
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
        window->BlackPlayer = PersonPlayer;
        UseGame(*window, side, side);
        PutPosition(*window, {{"a1", &TGame::WhiteKing}, {"c3", &TGame::BlackKing}});
        TBoardState after = window->Game->Position;
        std::swap(after[SquareCode(*window->Game, "a1")], after[SquareCode(*window->Game, "b2")]);
        after[window->Game->Board->SideIndex] = 1;
        after[window->Game->Board->CounterIndex] = static_cast<int8_t>(kingMoves);
        TMoveText text;
        text.Assign("a1-b2");

        window->ApplyMove(after, text);

        QCOMPARE(window->Game->Position, after);
        QCOMPARE(window->HistoryCount(), 1);
        QCOMPARE(window->BackMoveItem->isEnabled(), true);
        if (drawn) {
            QCOMPARE(boxes.Shown, std::vector<TShownMessage>{Warning("Ничья")});
            QCOMPARE(window->TurnState, tsNone);
            QCOMPARE(GridRow(*window, 1), (QStringList{"", "", ""}));
        } else {
            QVERIFY(boxes.Shown.empty());
            QCOMPARE(window->TurnState, tsPerson);
            QCOMPARE(GridRow(*window, 1), (QStringList{"1", "a1-b2", ""}));
        }
    }

    void drawInAStuckPositionAlsoEndsTheGame()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        PutPosition(*window, {{"a1", &TGame::WhiteKing}, {"h8", &TGame::BlackKing}});
        TBoardState after;
        after[SquareCode(*window->Game, "h8")] = window->Game->BlackKing;
        after[window->Game->Board->CounterIndex] = 32;

        window->ApplyMove(after, TMoveText{});

        QCOMPARE(boxes.Shown,
                 (std::vector<TShownMessage>{Warning("Ничья"), Warning("Черные выиграли")}));
        QCOMPARE(window->TurnState, tsNone);
        QVERIFY(!window->ComputerThread);
    }

    void computerRepliesThroughItsThread()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();

        ClickSquares(*window, {"c3", "d4"});
        QCOMPARE(window->TurnState, tsComputer);
        QVERIFY(window->ComputerThread);
        QCOMPARE(window->Brain->Level, 1);

        QTRY_COMPARE_WITH_TIMEOUT(window->TurnState, tsPerson, ComputerTimeoutMs);
        QVERIFY(!window->ComputerThread);
        QCOMPARE(int(window->Game->Position[window->Game->Board->SideIndex]), 0);
        QCOMPARE(window->HistoryCount(), 2);
        QCOMPARE(window->History.back().Position, window->Game->Position);
        const QString reply = QString::fromStdString(window->History.back().MoveText.Str());
        QVERIFY(!reply.isEmpty());
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", reply}));
        QVERIFY(boxes.Shown.empty());
    }

    void computerAgainstComputerPlaysToTheEnd()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        window->WhitePlayer = 1;
        window->BlackPlayer = 1;

        window->StartComputerTurn(0);

        QTRY_VERIFY_WITH_TIMEOUT(!boxes.Shown.empty(), ComputerTimeoutMs);
        QCOMPARE(window->TurnState, tsNone);
        QVERIFY(!window->ComputerThread);
        const std::vector<TShownMessage> results{Warning("Белые выиграли"),
                                                 Warning("Черные выиграли"), Warning("Ничья")};
        QVERIFY(std::find(results.begin(), results.end(), boxes.Shown.front()) != results.end());
        const int32_t played = window->HistoryCount();
        QVERIFY(played > 10);
        QTest::qWait(200);
        QCOMPARE(window->HistoryCount(), played);
    }

    void restartingTheComputersTurnMakesOneMove()
    {
        auto window = OpenMainWindow();
        window->WhitePlayer = 5;
        window->BlackPlayer = PersonPlayer;

        window->StartComputerTurn(0);
        window->StartComputerTurn(0);

        QTRY_COMPARE_WITH_TIMEOUT(window->TurnState, tsPerson, ComputerTimeoutMs);
        QCOMPARE(window->HistoryCount(), 1);
        QCOMPARE(int(window->Game->Position[window->Game->Board->SideIndex]), 1);
        QTest::qWait(200);
        QCOMPARE(window->HistoryCount(), 1);
    }

    void computerWithoutMovesHandsBackAnEmptyMove()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        PutPosition(*window, {{"a1", &TGame::WhiteMan}}, 1);
        const TBoardState stuck = window->Game->Position;
        QCOMPARE(boxes.Shown, std::vector<TShownMessage>{Warning("Белые выиграли")});

        window->StartComputerTurn(1);

        QTRY_COMPARE_WITH_TIMEOUT(boxes.Shown.size(), size_t(2), ComputerTimeoutMs);
        QCOMPARE(boxes.Shown.back(), Warning("Белые выиграли"));
        QCOMPARE(window->Game->Position, stuck);
        QCOMPARE(window->HistoryCount(), 1);
        QCOMPARE(window->History[0].MoveText.Length, 0);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "", ""}));
        QCOMPARE(window->TurnState, tsNone);
    }

    void stopWhileThinkingKeepsThePosition()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        window->BlackPlayer = 5;
        UseGame(*window, 10, 10);
        ClickSquares(*window, {"b4", "c5"});
        const TBoardState afterPersonsMove = window->Game->Position;
        QVERIFY(window->ComputerThread);

        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);

        QVERIFY(!window->ComputerThread);
        QCOMPARE(window->TurnState, tsComputer);
        QTest::qWait(300);
        QCOMPARE(window->Game->Position, afterPersonsMove);
        QCOMPARE(window->HistoryCount(), 1);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "b4-c5", ""}));
        ClickSquare(*window, "c7");
        QCOMPARE(window->SelectedCount, 0);
        QVERIFY(boxes.Shown.empty());
    }

    void aReplacedGameStopsTheComputer()
    {
        auto window = OpenMainWindow();
        window->BlackPlayer = 5;
        UseGame(*window, 10, 10);
        ClickSquares(*window, {"b4", "c5"});
        QVERIFY(window->ComputerThread);

        UseGame(*window, 8, 8);

        QVERIFY(!window->ComputerThread);
        const TBoardState start = window->Game->Position;
        QTest::qWait(300);
        QCOMPARE(window->Game->Position, start);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "b4-c5", ""}));
    }
};

QTEST_MAIN(TurnLoopTests)
#include "TurnLoopTests.moc"
