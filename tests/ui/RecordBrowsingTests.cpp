// Looking back over the record: the grid's cells and the board's keys show earlier positions,
// the game itself never changes, and going on from an earlier position is the ordinary take-back.
#include "MainWindowFixture.h"
#include "RecordBrowser.h"
#include "StatusTexts.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

// Moves of a short game between two persons, a capture among them.
const char* const Opening[] = {"c3-d4", "f6-e5", "d4-f6", "g7-e5", "g3-h4", "h6-g5"};

void PlayOpening(TMain& window)
{
    window.GameController().SetPlayers(PersonPlayer, PersonPlayer);
    StartRecordedGame(window);
    for (const char* move : Opening) {
        const QStringList squares = QString::fromLatin1(move).split('-');
        ClickSquares(window, {qPrintable(squares[0]), qPrintable(squares[1])});
    }
    QCOMPARE(window.GameController().HistoryCount(), 7);
}

void ClickRecordCell(TMain& window, int column, int row)
{
    TStringGrid& grid = *RecordOf(window);
    const QRect cell = grid.visualItemRect(grid.item(row - 1, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

void PressOnBoard(TMain& window, Qt::Key key)
{
    QTest::keyClick(BoardOf(window), key);
}

QString Status(const TMain& window)
{
    return Find<QLabel>(window, "GameStatus")->text();
}

struct TGameSnapshot {
    std::vector<TBoardState> Positions;
    QStringList Moves;
    TBoardState Position;
    TTurnState Turn;
    std::vector<QStringList> Rows;
    bool TakeBackEnabled;

    explicit TGameSnapshot(const TMain& window)
        : Position(window.GameController().Game().Position),
          Turn(window.GameController().TurnState()),
          TakeBackEnabled(Find<QAction>(window, "BackMoveItem")->isEnabled())
    {
        for (const TMovePath& path : window.GameController().RecordedMoves())
            Moves << QString::fromStdString(MoveText(*window.GameController().Game().Board, path).Str());
        for (const THistoryEntry& entry : window.GameController().History())
            Positions.push_back(entry.Position);
        for (int row = 1; row < RecordOf(window)->RowCount(); ++row)
            Rows.push_back(GridRow(window, row));
    }
    friend bool operator==(const TGameSnapshot&, const TGameSnapshot&) = default;
};

}  // namespace

class RecordBrowsingTests : public QObject {
    Q_OBJECT

private slots:
    void everyGridCellNamesItsPly_data()
    {
        QTest::addColumn<bool>("blackFirst");
        QTest::newRow("White began") << false;
        QTest::newRow("Black began") << true;
    }

    void everyGridCellNamesItsPly()
    {
        QFETCH(bool, blackFirst);
        QCOMPARE(RecordCellOfPly(1, blackFirst), (TRecordCell{blackFirst ? 2 : 1, 1}));
        for (int32_t ply = blackFirst ? 0 : 1; ply < 40; ++ply)
            QCOMPARE(PlyOfRecordCell(RecordCellOfPly(ply, blackFirst), blackFirst), ply);
        QCOMPARE(PlyOfRecordCell({0, 3}, blackFirst), std::nullopt);
        QCOMPARE(PlyOfRecordCell({1, 0}, blackFirst), std::nullopt);
    }

    void browsingNeverChangesTheGameOrTheRecord()
    {
        auto window = OpenMainWindow();
        PlayOpening(*window);
        const TGameSnapshot before(*window);
        const std::vector<THistoryEntry> history = window->GameController().History();
        QAction* continueHere = Find<QAction>(*window, "ContinueHereItem");
        QVERIFY(!continueHere->isEnabled());

        // Black's reply of the first row: the position after ply 2, its move tinted.
        ClickRecordCell(*window, 2, 1);
        QVERIFY(BoardShows(*window, history[2].Position));
        QCOMPARE(BoardOf(*window)->Marks(TBoardMark::LastMove), Squares(*window, {"f6", "e5"}));
        QCOMPARE(Status(*window), BrowsingText());
        QVERIFY(continueHere->isEnabled());

        PressOnBoard(*window, Qt::Key_Right);
        QVERIFY(BoardShows(*window, history[3].Position));
        PressOnBoard(*window, Qt::Key_Home);
        QVERIFY(BoardShows(*window, history[0].Position));
        QVERIFY(BoardOf(*window)->Marks(TBoardMark::LastMove).empty());
        PressOnBoard(*window, Qt::Key_Left);
        QVERIFY(BoardShows(*window, history[0].Position));

        // No move is entered on an earlier position, even one the side to move could play.
        ClickSquares(*window, {"c3", "d4"});
        QVERIFY(Frames(*window).empty());
        QCOMPARE(TGameSnapshot(*window), before);

        PressOnBoard(*window, Qt::Key_Escape);
        QVERIFY(BoardShows(*window, before.Position));
        QVERIFY(!continueHere->isEnabled());
        QCOMPARE(Status(*window), StatusText(window->GameController()));
        QCOMPARE(TGameSnapshot(*window), before);

        // From the game, Left steps back one half-move and Right past the last one returns.
        PressOnBoard(*window, Qt::Key_Left);
        QVERIFY(BoardShows(*window, history[5].Position));
        PressOnBoard(*window, Qt::Key_Right);
        QVERIFY(BoardShows(*window, before.Position));
        QCOMPARE(Status(*window), StatusText(window->GameController()));
        ClickRecordCell(*window, 1, 2);
        PressOnBoard(*window, Qt::Key_End);
        QVERIFY(BoardShows(*window, before.Position));
        QCOMPARE(TGameSnapshot(*window), before);

        // Clicks play again: the first legal move by its first and last squares.
        const TMover& legal = window->GameController().LegalMoves();
        const TBoard& board = *window->GameController().Game().Board;
        const QStringList squares =
            QString::fromLatin1(MoveText(board, legal.Paths[0]).View().data())
                .split(QRegularExpression("[-:]"));
        ClickSquares(*window, {qPrintable(squares.front()), qPrintable(squares.back())});
        QCOMPARE(window->GameController().HistoryCount(), 8);
    }

    void continuingFromAnEarlierPositionIsTheTakeBack_data()
    {
        QTest::addColumn<int>("ply");
        QTest::newRow("the start") << 0;
        QTest::newRow("after White's move") << 3;
        QTest::newRow("one back") << 5;
    }

    void continuingFromAnEarlierPositionIsTheTakeBack()
    {
        QFETCH(int, ply);
        auto browsed = OpenMainWindow();
        auto byHand = OpenMainWindow();
        PlayOpening(*browsed);
        PlayOpening(*byHand);

        for (int i = 6; i > ply; --i)
            PressOnBoard(*browsed, Qt::Key_Left);
        Find<QAction>(*browsed, "ContinueHereItem")->trigger();
        for (int i = 6; i > ply; --i)
            Find<QAction>(*byHand, "BackMoveItem")->trigger();

        QCOMPARE(TGameSnapshot(*browsed), TGameSnapshot(*byHand));
        QVERIFY(BoardShows(*browsed, byHand->GameController().Game().Position));
        QVERIFY(!Find<QAction>(*browsed, "ContinueHereItem")->isEnabled());
        QCOMPARE(Status(*browsed), Status(*byHand));
    }

    void aRefusedTakeBackLeavesTheGameShown()
    {
        // The first move of the game the program opens with cannot be taken back.
        auto window = OpenTwoPersonWindow();
        auto byHand = OpenTwoPersonWindow();
        ClickSquares(*window, {"c3", "d4"});
        ClickSquares(*byHand, {"c3", "d4"});
        PressOnBoard(*window, Qt::Key_Home);
        Find<QAction>(*window, "ContinueHereItem")->trigger();
        Find<QAction>(*byHand, "BackMoveItem")->trigger();
        const TGameSnapshot after(*byHand);
        QCOMPARE(TGameSnapshot(*window), after);
        QCOMPARE(after.Moves, QStringList{"c3-d4"});
        QVERIFY(BoardShows(*window, after.Position));
        QCOMPARE(Status(*window), StatusText(window->GameController()));
    }

    void theComputersMoveBringsTheBoardBack()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        StartRecordedGame(*window);
        ClickSquares(*window, {"c3", "d4"});
        PressOnBoard(*window, Qt::Key_Left);
        QCOMPARE(Status(*window), BrowsingText());

        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().TurnState(), tsPerson,
                                  ComputerTimeoutMs);
        QVERIFY(BoardShows(*window, window->GameController().Game().Position));
        QVERIFY(!Find<QAction>(*window, "ContinueHereItem")->isEnabled());
        QCOMPARE(Status(*window), StatusText(window->GameController()));
        QVERIFY(boxes.Shown.empty());
    }

    void aNewGameEndsBrowsing()
    {
        auto window = OpenMainWindow();
        PlayOpening(*window);
        PressOnBoard(*window, Qt::Key_Home);
        StartRecordedGame(*window);
        QVERIFY(BoardShows(*window, window->GameController().Game().Position));
        PressOnBoard(*window, Qt::Key_Left);
        QVERIFY(BoardShows(*window, window->GameController().Game().Position));
    }
};

QTEST_MAIN(RecordBrowsingTests)
#include "RecordBrowsingTests.moc"
