// The move grid and the take-back: rows per full move, one half-move back per command,
// against a person and against the computer, and a game longer than any fixed history.
#include "MainWindowFixture.h"
#include "Strings.h"

namespace {

void TakeBack(TMain& window)
{
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
}

}  // namespace

class MoveRecordTests : public QObject {
    Q_OBJECT

private slots:
    void rowsFillAndEmptyByHalfMoves()
    {
        auto window = OpenMainWindow();
        window->Controller->SetPlayers(PersonPlayer, PersonPlayer);
        StartRecordedGame(*window);
        const TBoardState start = window->Controller->Game().Position;
        QCOMPARE(window->Controller->HistoryCount(), 1);
        QVERIFY(!window->BackMoveItem->isEnabled());

        ClickSquares(*window, {"c3", "d4"});
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", ""}));
        QCOMPARE(window->Controller->HistoryCount(), 2);
        QVERIFY(window->BackMoveItem->isEnabled());
        const TBoardState afterWhite = window->Controller->Game().Position;

        ClickSquares(*window, {"f6", "e5"});
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", "f6-e5"}));
        ClickSquares(*window, {"d4", "f6"});
        QCOMPARE(window->MoveList->RowCount(), 3);
        QCOMPARE(GridRow(*window, 2), (QStringList{"2", "d4:f6", ""}));

        TakeBack(*window);
        QCOMPARE(window->MoveList->RowCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", "f6-e5"}));
        TakeBack(*window);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", ""}));
        QCOMPARE(window->Controller->Game().Position, afterWhite);
        QCOMPARE(window->Controller->TurnState(), tsPerson);
        TakeBack(*window);
        QCOMPARE(window->MoveList->RowCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"", "", ""}));
        QCOMPARE(window->Controller->Game().Position, start);
        QCOMPARE(window->Controller->HistoryCount(), 1);
        QVERIFY(!window->BackMoveItem->isEnabled());

        TakeBack(*window);
        QCOMPARE(window->Controller->Game().Position, start);
        QCOMPARE(window->Controller->HistoryCount(), 1);
    }

    void takeBackEmptiesTheSelection()
    {
        auto window = OpenMainWindow();
        window->Controller->SetPlayers(PersonPlayer, PersonPlayer);
        StartRecordedGame(*window);
        ClickSquares(*window, {"c3", "d4", "f6"});
        QCOMPARE(window->BoardPaint->Frames(), Squares(*window, {"f6"}));

        window->BackMoveItem->trigger();

        QVERIFY(window->BoardPaint->Frames().empty());
    }

    void firstMoveOfTheOpeningGameCannotBeTakenBack()
    {
        auto window = OpenMainWindow();
        window->Controller->SetPlayers(PersonPlayer, PersonPlayer);
        ClickSquares(*window, {"c3", "d4"});
        const TBoardState afterWhite = window->Controller->Game().Position;
        QCOMPARE(window->Controller->HistoryCount(), 1);
        ClickSquares(*window, {"f6", "e5"});

        TakeBack(*window);
        QCOMPARE(window->Controller->Game().Position, afterWhite);
        QVERIFY(!window->BackMoveItem->isEnabled());

        window->BackMoveItem->setEnabled(true);
        window->BackMoveItem->trigger();
        QCOMPARE(window->Controller->Game().Position, afterWhite);
        QVERIFY(!window->BackMoveItem->isEnabled());
    }

    void takeBackTwiceAgainstTheComputer()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        StartRecordedGame(*window);
        const TBoardState start = window->Controller->Game().Position;
        ClickSquares(*window, {"c3", "d4"});
        const TBoardState afterWhite = window->Controller->Game().Position;
        QTRY_COMPARE_WITH_TIMEOUT(window->Controller->TurnState(), tsPerson, ComputerTimeoutMs);
        QCOMPARE(window->Controller->HistoryCount(), 3);

        TakeBack(*window);
        QCOMPARE(window->Controller->Game().Position, afterWhite);
        QCOMPARE(window->Controller->TurnState(), tsNone);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", ""}));
        DeliverQueuedHandBacks();
        QCOMPARE(window->Controller->Game().Position, afterWhite);
        QVERIFY(!window->Controller->ComputerThinking());

        TakeBack(*window);
        QCOMPARE(window->Controller->Game().Position, start);
        QCOMPARE(window->Controller->TurnState(), tsPerson);
        QCOMPARE(GridRow(*window, 1), (QStringList{"", "", ""}));
        QVERIFY(!window->BackMoveItem->isEnabled());
        QVERIFY(boxes.Shown.empty());
    }

    void takeBackWhileTheComputerThinks()
    {
        auto window = OpenMainWindow();
        window->Controller->SetPlayers(PersonPlayer, 5);
        StartRecordedGame(*window);
        const TBoardState start = window->Controller->Game().Position;
        ClickSquares(*window, {"c3", "d4"});
        QVERIFY(window->Controller->ComputerThinking());

        TakeBack(*window);

        QVERIFY(!window->Controller->ComputerThinking());
        QCOMPARE(window->Controller->Game().Position, start);
        QCOMPARE(window->Controller->TurnState(), tsPerson);
        DeliverQueuedHandBacks();
        QCOMPARE(window->Controller->Game().Position, start);
        QCOMPARE(window->Controller->HistoryCount(), 1);
        QCOMPARE(GridRow(*window, 1), (QStringList{"", "", ""}));
    }

    void anotherGameCannotBeTakenBackInto()
    {
        auto window = OpenMainWindow();
        window->Controller->SetPlayers(PersonPlayer, PersonPlayer);
        StartRecordedGame(*window);
        ClickSquares(*window, {"c3", "d4"});
        QVERIFY(window->BackMoveItem->isEnabled());

        UseGame(*window, 10, 10);

        QCOMPARE(window->Controller->HistoryCount(), 0);
        QVERIFY(!window->BackMoveItem->isEnabled());
        const TBoardState start = window->Controller->Game().Position;
        window->BackMoveItem->setEnabled(true);
        TakeBack(*window);
        QCOMPARE(window->Controller->Game().Position, start);
    }

    void setUpWithBlackToMoveSkipsWhitesCell()
    {
        auto window = OpenMainWindow();
        window->Controller->SetPlayers(PersonPlayer, PersonPlayer);
        PutPosition(*window, {{"c3", &TGame::WhiteMan}, {"f6", &TGame::BlackMan}}, 1);

        window->RestartMoveList();
        QCOMPARE(window->MoveList->RowCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "...", ""}));

        ClickSquares(*window, {"f6", "g5"});
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "...", "f6-g5"}));
        ClickSquares(*window, {"c3", "d4"});
        QCOMPARE(GridRow(*window, 2), (QStringList{"2", "c3-d4", ""}));

        PutPosition(*window, {{"c3", &TGame::WhiteMan}, {"f6", &TGame::BlackMan}}, 0);
        window->RestartMoveList();
        QCOMPARE(window->MoveList->RowCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "", ""}));
    }

    void aSetUpPositionRestartsTheRecordAndKeepsTheHistory()
    {
        auto window = OpenMainWindow();
        window->Controller->SetPlayers(PersonPlayer, 5);
        StartRecordedGame(*window);
        ClickSquares(*window, {"c3", "d4"});
        QVERIFY(window->Controller->ComputerThinking());
        TBoardState edited;
        const TGame& game = window->Controller->Game();
        edited[SquareCode(game, "c3")] = game.WhiteMan;
        edited[SquareCode(game, "f6")] = game.BlackMan;
        edited[game.Board->SideIndex] = 1;

        window->Controller->SetUpPosition(edited);

        QVERIFY(!window->Controller->ComputerThinking());
        QCOMPARE(window->Controller->Game().Position, edited);
        QCOMPARE(window->MoveList->RowCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "...", ""}));
        QCOMPARE(window->Controller->HistoryCount(), 2);
        QCOMPARE(window->Controller->LegalMoves().Count, 2);
    }

    // Two kings play until the king-move counter reaches 32; the last half-move draws.
    void aDrawingMoveIsRecordedAndTakenBack_data()
    {
        QTest::addColumn<int>("kingMoves");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QStringList>("rowAtDraw");
        QTest::addColumn<QStringList>("rowAfterTakeBack");
        QTest::addColumn<QString>("nextMove");  // after a second take-back
        QTest::addColumn<QStringList>("rowAfterNextMove");

        QTest::newRow("White's move draws")
            << 27 << QStringList{"c1-d2", "h8-g7", "d2-c1", "g7-h8", "c1-d2"}
            << QStringList{"3", "c1-d2", ""} << QStringList{"2", "d2-c1", "g7-h8"} << "g7-f6"
            << QStringList{"2", "d2-c1", "g7-f6"};
        QTest::newRow("Black's move draws")
            << 26 << QStringList{"c1-d2", "h8-g7", "d2-c1", "g7-h8", "c1-d2", "h8-g7"}
            << QStringList{"3", "c1-d2", "h8-g7"} << QStringList{"3", "c1-d2", ""} << "c1-b2"
            << QStringList{"3", "c1-b2", ""};
    }

    void aDrawingMoveIsRecordedAndTakenBack()
    {
        QFETCH(int, kingMoves);
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        window->Controller->SetPlayers(PersonPlayer, PersonPlayer);
        PutPosition(*window, {{"c1", &TGame::WhiteKing}, {"h8", &TGame::BlackKing}}, 0,
                    static_cast<int8_t>(kingMoves));
        QFETCH(QStringList, moves);
        QFETCH(QStringList, rowAtDraw);
        QFETCH(QStringList, rowAfterTakeBack);
        QFETCH(QString, nextMove);
        QFETCH(QStringList, rowAfterNextMove);
        window->Controller->SetUpPosition(window->Controller->Game().Position);
        QStringList lastRowAtDraw;
        boxes.OnShown = [&](const TShownMessage&) {
            lastRowAtDraw = GridRow(*window, window->MoveList->RowCount() - 1);
            VerifyLastRowInView(*window);
        };

        std::vector<TBoardState> positions;
        for (const QString& move : moves) {
            PlayQuietMove(*window, move);
            positions.push_back(window->Controller->Game().Position);
        }
        QCOMPARE(int(positions.back()[window->Controller->Game().Board->CounterIndex]), 32);
        QCOMPARE(boxes.Shown, std::vector<TShownMessage>{Warning("Ничья")});
        QCOMPARE(lastRowAtDraw, rowAtDraw);
        QCOMPARE(window->Controller->TurnState(), tsNone);

        TakeBack(*window);
        QCOMPARE(window->Controller->Game().Position, positions[positions.size() - 2]);
        QCOMPARE(GridRow(*window, window->MoveList->RowCount() - 1), rowAfterTakeBack);
        VerifyLastRowInView(*window);
        TakeBack(*window);
        QCOMPARE(window->Controller->Game().Position, positions[positions.size() - 3]);
        QCOMPARE(window->Controller->TurnState(), tsPerson);

        PlayQuietMove(*window, nextMove);
        QCOMPARE(GridRow(*window, window->MoveList->RowCount() - 1), rowAfterNextMove);
        QCOMPARE(boxes.Shown.size(), size_t(1));
    }

    void gameOfElevenHundredHalfMoves()
    {
        // 1100 half-moves by two kings on 10 x 10, read as a game file is; each position differs
        // by the white king's square and the king-move counter, which stays below the draw
        // limit of 50.
        auto window = OpenMainWindow();
        window->Controller->SetPlayers(PersonPlayer, PersonPlayer);
        std::unique_ptr<TGame> loaded = CreateGame(CreateBoard(10, 10, 1), TGameRules{}, 2, 0);
        const TGame& game = *loaded;
        auto positionAt = [&game](int halfMove) {
            TBoardState position;
            position[halfMove / 49] = game.WhiteKing;
            position[game.Board->SquareCount - 1] = game.BlackKing;
            position[game.Board->SideIndex] = static_cast<int8_t>((halfMove + 1) % 2);
            position[game.Board->CounterIndex] = static_cast<int8_t>(halfMove % 49);
            return position;
        };
        constexpr int HalfMoves = 1100;
        const TMovePath path = QuietPath(game, "a1", "b2");
        TBoardState start = positionAt(0);
        start[game.Board->SideIndex] = 0;
        start[game.Board->CounterIndex] = 0;
        std::vector<THistoryEntry> record{{start, {}, {}}};
        for (int halfMove = 0; halfMove < HalfMoves; ++halfMove)
            record.push_back({positionAt(halfMove), MoveText(*game.Board, path), path});
        QObject::connect(window->Controller, &TGameController::MoveRecorded, window.get(),
                         [&] { VerifyLastRowInView(*window); });
        window->Controller->LoadGame(std::move(loaded), std::move(record), TGameResult::Unknown);
        QCOMPARE(window->Controller->HistoryCount(), HalfMoves + 1);
        QCOMPARE(window->MoveList->RowCount(), 1 + HalfMoves / 2);
        QCOMPARE(GridRow(*window, HalfMoves / 2), (QStringList{"550", "a1-b2", "a1-b2"}));

        for (int halfMove = HalfMoves - 2; halfMove >= 0; --halfMove) {
            TakeBack(*window);
            QCOMPARE(window->Controller->Game().Position, positionAt(halfMove));
            VerifyLastRowInView(*window);
        }
        QCOMPARE(window->Controller->HistoryCount(), 2);
        QCOMPARE(window->MoveList->RowCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "a1-b2", ""}));
        QCOMPARE(window->MoveList->TopRow(), 1);
        TakeBack(*window);
        QCOMPARE(window->Controller->HistoryCount(), 1);
        QVERIFY(!window->BackMoveItem->isEnabled());
    }
};

QTEST_MAIN(MoveRecordTests)
#include "MoveRecordTests.moc"
