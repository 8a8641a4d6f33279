// The move grid and the take-back: rows per full move, one half-move back per command,
// against a person and against the computer, and a game longer than any fixed history.
#include "BoardSet.h"
#include "CustBoard.h"
#include "Edits.h"
#include "MainWindowFixture.h"
#include "RecordBrowser.h"
#include "StdGame.h"

#include <QFile>
#include <QFileDialog>
#include <QListWidget>

namespace {

void TakeBack(TMain& window)
{
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
}

// The recorded moves by square names, in the order of play.
QStringList RecordedMoves(const TMain& window)
{
    QStringList moves;
    for (const TMovePath& path : window.GameController().RecordedMoves())
        moves << QString::fromStdString(MoveText(*window.GameController().Game().Board, path).Str());
    return moves;
}

void ClickRecordCell(TMain& window, TRecordCell cell)
{
    TStringGrid& grid = *RecordOf(window);
    const QRect rect = grid.visualItemRect(grid.item(cell.Row - 1, cell.Column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, rect.center());
}

// The settings dialog, answered by OK after changing what change does.
void AcceptSettings(TMain& window, std::function<void(TBoardSettings&)> change)
{
    TModalAnswerer settings(AnswerDialogsOf<TBoardSettings>([change](TBoardSettings& dialog) {
        change(dialog);
        Find<QPushButton>(dialog, "OK")->click();
        return dialog.result();
    }));
    Find<QAction>(window, "SettingsItem")->trigger();
}

// The ways a game is replaced by another, each as a person would take it.
enum class TReplacement { Settings, StandardGame, BoardSize, File, PositionEditor, NewGame };

void ReplaceGame(TMain& window, TReplacement way, const QString& folder)
{
    switch (way) {
    case TReplacement::Settings:
        AcceptSettings(window, [](TBoardSettings&) {});
        return;
    case TReplacement::StandardGame:
        AcceptSettings(window, [](TBoardSettings& dialog) {
            TModalAnswerer games(AnswerDialogsOf<TStandartGame>([](TStandartGame& list) {
                Find<QListWidget>(list, "ListBox1")->setCurrentRow(2);  // international
                Find<QPushButton>(list, "OK")->click();
                return list.result();
            }));
            Find<QPushButton>(dialog, "Standart")->click();
        });
        return;
    case TReplacement::BoardSize:
        AcceptSettings(window, [](TBoardSettings& dialog) {
            Find<TEdit>(dialog, "Edit1")->setText("12");
            Find<TEdit>(dialog, "Edit2")->setText("12");
        });
        return;
    case TReplacement::File: {
        const QString path = folder + "/game.pdn";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[GameType \"25\"]\n1. c3-d4 f6-g5 *\n");
        file.close();
        TModalAnswerer files(AnswerDialogsOf<QFileDialog>([path](QFileDialog& dialog) {
            dialog.selectFile(path);
            return int(QDialog::Accepted);
        }));
        Find<QAction>(window, "OpenGameItem")->trigger();
        return;
    }
    case TReplacement::PositionEditor: {
        TModalAnswerer editor(AnswerDialogsOf<TCustomizeBoard>([](TCustomizeBoard& dialog) {
            Find<QPushButton>(dialog, "BlackMove")->click();
            return dialog.result();
        }));
        ChoosePlayers(Find<QAction>(window, "CustomizeBoardItem"), PersonPlayer, PersonPlayer);
        return;
    }
    case TReplacement::NewGame:
        ChoosePlayers(Find<QAction>(window, "NewItem"), PersonPlayer, PersonPlayer);
        return;
    }
}

}  // namespace

class MoveRecordTests : public QObject {
    Q_OBJECT

private slots:
    void rowsFillAndEmptyByHalfMoves()
    {
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, PersonPlayer);
        StartRecordedGame(*window);
        const TBoardState start = window->GameController().Game().Position;
        QCOMPARE(window->GameController().HistoryCount(), 1);
        QVERIFY(!Find<QAction>(*window, "BackMoveItem")->isEnabled());

        ClickSquares(*window, {"c3", "d4"});
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", ""}));
        QCOMPARE(window->GameController().HistoryCount(), 2);
        QVERIFY(Find<QAction>(*window, "BackMoveItem")->isEnabled());
        const TBoardState afterWhite = window->GameController().Game().Position;

        ClickSquares(*window, {"f6", "e5"});
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", "f6-e5"}));
        ClickSquares(*window, {"d4", "f6"});
        QCOMPARE(RecordOf(*window)->RowCount(), 3);
        QCOMPARE(GridRow(*window, 2), (QStringList{"2", "d4:f6", ""}));

        TakeBack(*window);
        QCOMPARE(RecordOf(*window)->RowCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", "f6-e5"}));
        TakeBack(*window);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", ""}));
        QCOMPARE(window->GameController().Game().Position, afterWhite);
        QCOMPARE(window->GameController().TurnState(), tsPerson);
        TakeBack(*window);
        QCOMPARE(RecordOf(*window)->RowCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"", "", ""}));
        QCOMPARE(window->GameController().Game().Position, start);
        QCOMPARE(window->GameController().HistoryCount(), 1);
        QVERIFY(!Find<QAction>(*window, "BackMoveItem")->isEnabled());

        TakeBack(*window);
        QCOMPARE(window->GameController().Game().Position, start);
        QCOMPARE(window->GameController().HistoryCount(), 1);
    }

    void takeBackEmptiesTheSelection()
    {
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, PersonPlayer);
        StartRecordedGame(*window);
        ClickSquares(*window, {"c3", "d4", "f6"});
        QCOMPARE(BoardOf(*window)->Frames(), Squares(*window, {"f6"}));

        Find<QAction>(*window, "BackMoveItem")->trigger();

        QVERIFY(BoardOf(*window)->Frames().empty());
    }

    void firstMoveOfTheOpeningGameCannotBeTakenBack()
    {
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, PersonPlayer);
        ClickSquares(*window, {"c3", "d4"});
        const TBoardState afterWhite = window->GameController().Game().Position;
        QCOMPARE(window->GameController().HistoryCount(), 1);
        ClickSquares(*window, {"f6", "e5"});

        TakeBack(*window);
        QCOMPARE(window->GameController().Game().Position, afterWhite);
        QVERIFY(!Find<QAction>(*window, "BackMoveItem")->isEnabled());

        Find<QAction>(*window, "BackMoveItem")->setEnabled(true);
        Find<QAction>(*window, "BackMoveItem")->trigger();
        QCOMPARE(window->GameController().Game().Position, afterWhite);
        QVERIFY(!Find<QAction>(*window, "BackMoveItem")->isEnabled());
    }

    void takeBackTwiceAgainstTheComputer()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        StartRecordedGame(*window);
        const TBoardState start = window->GameController().Game().Position;
        ClickSquares(*window, {"c3", "d4"});
        const TBoardState afterWhite = window->GameController().Game().Position;
        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().TurnState(), tsPerson,
                                  ComputerTimeoutMs);
        QCOMPARE(window->GameController().HistoryCount(), 3);

        TakeBack(*window);
        QCOMPARE(window->GameController().Game().Position, afterWhite);
        QCOMPARE(window->GameController().TurnState(), tsNone);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", ""}));
        DeliverQueuedHandBacks();
        QCOMPARE(window->GameController().Game().Position, afterWhite);
        QVERIFY(!window->GameController().ComputerThinking());

        TakeBack(*window);
        QCOMPARE(window->GameController().Game().Position, start);
        QCOMPARE(window->GameController().TurnState(), tsPerson);
        QCOMPARE(GridRow(*window, 1), (QStringList{"", "", ""}));
        QVERIFY(!Find<QAction>(*window, "BackMoveItem")->isEnabled());
        QVERIFY(boxes.Shown.empty());
    }

    void everyWayOfReplacingTheGameStartsTheRecordAgain_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QStringList>("firstRow");     // the grid's first row once replaced
        QTest::addColumn<QStringList>("recorded");     // the moves the new record starts with
        QTest::addColumn<int>("earlierTakeBacks");     // take-backs left past the new record
        QTest::newRow("settings") << int(TReplacement::Settings) << QStringList{"", "", ""}
                                  << QStringList{} << 0;
        QTest::newRow("standard game") << int(TReplacement::StandardGame)
                                       << QStringList{"", "", ""} << QStringList{} << 0;
        QTest::newRow("board size") << int(TReplacement::BoardSize) << QStringList{"", "", ""}
                                    << QStringList{} << 0;
        // The file's own moves can be taken back: they are its game's.
        QTest::newRow("file") << int(TReplacement::File) << QStringList{"1", "c3-d4", "f6-g5"}
                              << QStringList{"c3-d4", "f6-g5"} << 2;
        // A set-up keeps the history of the game it was made in.
        QTest::newRow("position editor") << int(TReplacement::PositionEditor)
                                         << QStringList{"1", "...", ""} << QStringList{} << 4;
        QTest::newRow("new game") << int(TReplacement::NewGame) << QStringList{"", "", ""}
                                  << QStringList{} << 0;
    }

    // Nothing of the game before stays in the grid, in looking back or in the take-back, however
    // the game was replaced.
    void everyWayOfReplacingTheGameStartsTheRecordAgain()
    {
        QFETCH(int, way);
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, recorded);
        QFETCH(int, earlierTakeBacks);
        QTemporaryDir folder;
        // The international game in square names, as RecordedMoves writes them.
        const auto settings = UseEmptySettings();
        SaveViewOptions({.NumberedSquares = false});
        TMessageBoxRecorder boxes;
        auto window = OpenTwoPersonWindow();
        StartRecordedGame(*window);
        for (const char* move : {"c3-d4", "f6-g5", "g3-h4"})
            PlayQuietMove(*window, move);
        QCOMPARE(window->GameController().HistoryCount(), 4);

        ReplaceGame(*window, TReplacement(way), folder.path());
        TGameController& game = window->GameController();
        const TBoardState start = game.Game().Position;
        QCOMPARE(RecordOf(*window)->RowCount(), 2);
        QCOMPARE(GridRow(*window, 1), firstRow);
        QCOMPARE(RecordedMoves(*window), recorded);
        QCOMPARE(Find<QAction>(*window, "BackMoveItem")->isEnabled(),
                 !recorded.isEmpty() || earlierTakeBacks > 0);

        // A move goes on from the new record, and its cell and the one before show their
        // positions.
        game.PlayMove(0);
        const bool blackFirst = game.RecordStart()[game.Game().Board->SideIndex] != 0;
        const auto plies = int32_t(recorded.size());
        const TRecordCell moveCell = RecordCellOfPly(plies + 1, blackFirst);
        QCOMPARE(RecordOf(*window)->Cell(moveCell.Column, moveCell.Row),
                 RecordedMoves(*window).constLast());
        QCOMPARE(RecordOf(*window)->RowCount(), moveCell.Row + 1);
        QCOMPARE(GridMoves(*window), RecordedMoves(*window));
        if (plies > 0)
            ClickRecordCell(*window, RecordCellOfPly(plies, blackFirst));
        else
            QTest::keyClick(BoardOf(*window), Qt::Key_Home);
        QVERIFY(BoardShows(*window, start));
        QTest::keyClick(BoardOf(*window), Qt::Key_Escape);

        // Back to where the game was replaced, then as far as the history goes.
        TakeBack(*window);
        QCOMPARE(game.Game().Position, start);
        QCOMPARE(GridRow(*window, 1), firstRow);
        QCOMPARE(RecordOf(*window)->RowCount(), 2);
        int takeBacks = 0;
        while (Find<QAction>(*window, "BackMoveItem")->isEnabled() && takeBacks <= 10) {
            TakeBack(*window);
            ++takeBacks;
            QCOMPARE(GridMoves(*window), RecordedMoves(*window));
        }
        QCOMPARE(takeBacks, earlierTakeBacks);
        QVERIFY(boxes.Shown.empty());
    }

    void takeBackWhileTheComputerThinks()
    {
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, 5);
        StartRecordedGame(*window);
        const TBoardState start = window->GameController().Game().Position;
        ClickSquares(*window, {"c3", "d4"});
        QVERIFY(window->GameController().ComputerThinking());

        TakeBack(*window);

        QVERIFY(!window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().Game().Position, start);
        QCOMPARE(window->GameController().TurnState(), tsPerson);
        DeliverQueuedHandBacks();
        QCOMPARE(window->GameController().Game().Position, start);
        QCOMPARE(window->GameController().HistoryCount(), 1);
        QCOMPARE(GridRow(*window, 1), (QStringList{"", "", ""}));
    }

    void anotherGameCannotBeTakenBackInto()
    {
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, PersonPlayer);
        StartRecordedGame(*window);
        ClickSquares(*window, {"c3", "d4"});
        QVERIFY(Find<QAction>(*window, "BackMoveItem")->isEnabled());

        UseGame(*window, 10, 10);

        QCOMPARE(window->GameController().HistoryCount(), 1);
        QVERIFY(!Find<QAction>(*window, "BackMoveItem")->isEnabled());
        const TBoardState start = window->GameController().Game().Position;
        Find<QAction>(*window, "BackMoveItem")->setEnabled(true);
        TakeBack(*window);
        QCOMPARE(window->GameController().Game().Position, start);
    }

    void setUpWithBlackToMoveSkipsWhitesCell()
    {
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, PersonPlayer);
        PutPosition(*window, {{"c3", &TGame::WhiteMan}, {"f6", &TGame::BlackMan}}, 1);

        window->GameController().SetUpPosition(window->GameController().Game().Position);
        QCOMPARE(RecordOf(*window)->RowCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "...", ""}));

        ClickSquares(*window, {"f6", "g5"});
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "...", "f6-g5"}));
        ClickSquares(*window, {"c3", "d4"});
        QCOMPARE(GridRow(*window, 2), (QStringList{"2", "c3-d4", ""}));

        PutPosition(*window, {{"c3", &TGame::WhiteMan}, {"f6", &TGame::BlackMan}}, 0);
        window->GameController().SetUpPosition(window->GameController().Game().Position);
        QCOMPARE(RecordOf(*window)->RowCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "", ""}));
    }

    void aSetUpPositionRestartsTheRecordAndKeepsTheHistory()
    {
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, 5);
        StartRecordedGame(*window);
        ClickSquares(*window, {"c3", "d4"});
        QVERIFY(window->GameController().ComputerThinking());
        TBoardState edited;
        const TGame& game = window->GameController().Game();
        edited[SquareCode(game, "c3")] = game.WhiteMan;
        edited[SquareCode(game, "f6")] = game.BlackMan;
        edited[game.Board->SideIndex] = 1;

        window->GameController().SetUpPosition(edited);

        QVERIFY(!window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().Game().Position, edited);
        QCOMPARE(RecordOf(*window)->RowCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "...", ""}));
        QCOMPARE(window->GameController().HistoryCount(), 3);
        QCOMPARE(window->GameController().LegalMoves().Count, 2);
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
        window->GameController().SetPlayers(PersonPlayer, PersonPlayer);
        PutPosition(*window, {{"c1", &TGame::WhiteKing}, {"h8", &TGame::BlackKing}}, 0,
                    static_cast<int8_t>(kingMoves));
        QFETCH(QStringList, moves);
        QFETCH(QStringList, rowAtDraw);
        QFETCH(QStringList, rowAfterTakeBack);
        QFETCH(QString, nextMove);
        QFETCH(QStringList, rowAfterNextMove);
        window->GameController().SetUpPosition(window->GameController().Game().Position);
        QStringList lastRowAtDraw;
        boxes.OnShown = [&](const TShownMessage&) {
            lastRowAtDraw = GridRow(*window, RecordOf(*window)->RowCount() - 1);
            VerifyLastRowInView(*window);
        };

        std::vector<TBoardState> positions;
        for (const QString& move : moves) {
            PlayQuietMove(*window, move);
            positions.push_back(window->GameController().Game().Position);
        }
        QCOMPARE(int(positions.back()[window->GameController().Game().Board->CounterIndex]), 32);
        DeliverAnnouncements();
        QCOMPARE(boxes.Shown, std::vector<TShownMessage>{Warning("Ничья")});
        QCOMPARE(lastRowAtDraw, rowAtDraw);
        QCOMPARE(window->GameController().TurnState(), tsNone);

        TakeBack(*window);
        QCOMPARE(window->GameController().Game().Position, positions[positions.size() - 2]);
        QCOMPARE(GridRow(*window, RecordOf(*window)->RowCount() - 1), rowAfterTakeBack);
        VerifyLastRowInView(*window);
        TakeBack(*window);
        QCOMPARE(window->GameController().Game().Position, positions[positions.size() - 3]);
        QCOMPARE(window->GameController().TurnState(), tsPerson);

        PlayQuietMove(*window, nextMove);
        QCOMPARE(GridRow(*window, RecordOf(*window)->RowCount() - 1), rowAfterNextMove);
        QCOMPARE(boxes.Shown.size(), size_t(1));
    }

    void gameOfElevenHundredHalfMoves()
    {
        // 1100 half-moves by two kings on 10 x 10, read as a game file is; each position differs
        // by the white king's square and the king-move counter, which stays below the draw
        // limit of 50.
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, PersonPlayer);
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
        QObject::connect(&window->GameController(), &TGameController::MoveRecorded, window.get(),
                         [&] { VerifyLastRowInView(*window); });
        window->GameController().LoadGame(std::move(loaded), std::move(record), TGameResult::Unknown, TPdnHeader{});
        QCOMPARE(window->GameController().HistoryCount(), HalfMoves + 1);
        QCOMPARE(RecordOf(*window)->RowCount(), 1 + HalfMoves / 2);
        QCOMPARE(GridRow(*window, HalfMoves / 2), (QStringList{"550", "a1-b2", "a1-b2"}));

        for (int halfMove = HalfMoves - 2; halfMove >= 0; --halfMove) {
            TakeBack(*window);
            QCOMPARE(window->GameController().Game().Position, positionAt(halfMove));
            VerifyLastRowInView(*window);
        }
        QCOMPARE(window->GameController().HistoryCount(), 2);
        QCOMPARE(RecordOf(*window)->RowCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "a1-b2", ""}));
        QCOMPARE(RecordOf(*window)->TopRow(), 1);
        TakeBack(*window);
        QCOMPARE(window->GameController().HistoryCount(), 1);
        QVERIFY(!Find<QAction>(*window, "BackMoveItem")->isEnabled());
    }
};

QTEST_MAIN(MoveRecordTests)
#include "MoveRecordTests.moc"
