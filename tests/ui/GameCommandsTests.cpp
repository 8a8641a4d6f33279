// The menu commands: new game and continue through the players dialog, stop, settings, help,
// About, and the debug keys F5 and F6 with the debug window.
#include "About.h"
#include "BoardSet.h"
#include "DebugUnit.h"
#include "Edits.h"
#include "HelpViewer.h"
#include "MainWindowFixture.h"
#include "StartGames.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Runs answer on the next modal dialog once it is really open, for checks that need it on the
// screen (its place, its keys); other dialogs are answered through TModalAnswerer.
template <class TDialog>
void AnswerNextDialog(std::function<void(TDialog&)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "the expected dialog is not open");
        answer(*dialog);
    });
}

TBoardState StartingPosition(const TGame& game)
{
    auto copy = CreateGame(game.Board, game.Rules(), game.FreeRows, game.Orientation);
    return copy->Position;
}

QStringList DebugLines(const TMain& window)
{
    QStringList lines;
    const QListWidget& list = *Find<QListWidget>(*Find<TDebugForm>(window, "DebugForm"), "MoveList");
    for (int i = 0; i < list.count(); ++i)
        lines << list.item(i)->text();
    return lines;
}

bool IsLegalMoveFrom(const TGame& game, const TBoardState& from, const TBoardState& to)
{
    auto copy = MakeTurnGame(game);
    auto mover = CreateMover(64, copy.get());
    GenerateMoves(*mover, from, false);
    return std::find(mover->Positions.begin(), mover->Positions.begin() + mover->Count, to) !=
           mover->Positions.begin() + mover->Count;
}

}  // namespace

class GameCommandsTests : public QObject {
    Q_OBJECT

private slots:
    void newGameForEachPairing_data()
    {
        QTest::addColumn<int>("white");
        QTest::addColumn<int>("black");
        QTest::newRow("person against person") << 0 << 0;
        QTest::newRow("person against computer") << 0 << 3;
        QTest::newRow("computer against person") << 2 << 0;
    }

    void newGameForEachPairing()
    {
        QFETCH(int, white);
        QFETCH(int, black);
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        window->GameController().SetPlayers(PersonPlayer, PersonPlayer);
        ClickSquares(*window, {"c3", "d4", "f6", "g5"});
        QCOMPARE(window->GameController().HistoryCount(), 2);

        ChoosePlayers(Find<QAction>(*window, "NewItem"), white, black);

        QCOMPARE(window->GameController().WhitePlayer(), white);
        QCOMPARE(window->GameController().BlackPlayer(), black);
        QCOMPARE(window->GameController().History().size(), size_t(1));
        QCOMPARE(window->GameController().History()[0].Position,
                 StartingPosition(window->GameController().Game()));
        QVERIFY(!Find<QAction>(*window, "BackMoveItem")->isEnabled());
        if (white == PersonPlayer) {
            QCOMPARE(window->GameController().TurnState(), tsPerson);
            QVERIFY(!window->GameController().ComputerThinking());
            QCOMPARE(window->GameController().Game().Position,
                     StartingPosition(window->GameController().Game()));
            QCOMPARE(GridRow(*window, 1), (QStringList{"", "", ""}));
        } else {
            // The computer opens without any further command.
            QCOMPARE(window->GameController().TurnState(), tsComputer);
            QVERIFY(window->GameController().ComputerThinking());
            QCOMPARE(window->GameController().Brain().Level, white);
            QTRY_COMPARE_WITH_TIMEOUT(window->GameController().TurnState(), tsPerson,
                                      ComputerTimeoutMs);
            QCOMPARE(window->GameController().HistoryCount(), 2);
            QVERIFY(!GridRow(*window, 1)[1].isEmpty());
        }
        QVERIFY(boxes.Shown.empty());
    }

    void newGameBetweenComputersRunsToItsEnd()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();

        ChoosePlayers(Find<QAction>(*window, "NewItem"), 1, 1);

        QTRY_VERIFY_WITH_TIMEOUT(!boxes.Shown.empty(), ComputerTimeoutMs);
        QVERIFY(IsGameResult(boxes.Shown.front()));
        QCOMPARE(window->GameController().TurnState(), tsNone);
        QVERIFY(!window->GameController().ComputerThinking());
        QVERIFY(window->GameController().HistoryCount() > 10);
    }

    void cancelledPlayersDialogChangesNothing()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        const TBoardState start = window->GameController().Game().Position;

        for (QAction* command :
             {Find<QAction>(*window, "NewItem"), Find<QAction>(*window, "ContinueItem")})
            ChoosePlayers(command, 3, 5, false);

        QCOMPARE(window->GameController().WhitePlayer(), PersonPlayer);
        QCOMPARE(window->GameController().BlackPlayer(), 1);
        QCOMPARE(window->GameController().TurnState(), tsPerson);
        QCOMPARE(window->GameController().Game().Position, start);
        QVERIFY(!window->GameController().ComputerThinking());
        // The lists show what was left in them...
        QCOMPARE(Find<TStartGame>(*window, "StartGame")->SelectedPlayer(0), 3);
        QCOMPARE(Find<TStartGame>(*window, "StartGame")->SelectedPlayer(1), 5);
        // ...but the computer plays at the strength last accepted.
        ClickSquares(*window, {"c3", "d4"});
        QVERIFY(window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().Brain().Level, 1);
        window->GameController().StopComputer();
    }

    void stopWhileThinkingThenContinue()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        ClickSquares(*window, {"c3", "d4"});
        const TBoardState afterPersonsMove = window->GameController().Game().Position;
        QVERIFY(window->GameController().ComputerThinking());

        Find<QAction>(*window, "GameStopItem")->trigger();
        QVERIFY(!window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().TurnState(), tsComputer);

        // The same players: the computer searches the same position afresh and moves.
        ChoosePlayers(Find<QAction>(*window, "ContinueItem"), 0, 1);
        QCOMPARE(window->GameController().Game().Position, afterPersonsMove);
        QVERIFY(window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().TurnState(), tsComputer);
        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().TurnState(), tsPerson,
                                  ComputerTimeoutMs);
        QCOMPARE(window->GameController().HistoryCount(), 2);
        QVERIFY(IsLegalMoveFrom(window->GameController().Game(), afterPersonsMove,
                                window->GameController().Game().Position));

        // Stop with a person to move changes nothing.
        Find<QAction>(*window, "GameStopItem")->trigger();
        QCOMPARE(window->GameController().TurnState(), tsPerson);
        QVERIFY(boxes.Shown.empty());
    }

    void continueHandsTheSideToMoveToItsNewPlayer()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        ClickSquares(*window, {"c3", "d4"});
        Find<QAction>(*window, "GameStopItem")->trigger();

        // A person takes over Black: the record stays and the board takes clicks again.
        ChoosePlayers(Find<QAction>(*window, "ContinueItem"), 0, 0);
        QCOMPARE(window->GameController().TurnState(), tsPerson);
        QVERIFY(!window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().HistoryCount(), 1);
        ClickSquares(*window, {"f6", "g5"});
        QCOMPARE(window->GameController().HistoryCount(), 2);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "c3-d4", "f6-g5"}));

        // The computer takes over White, the side to move.
        ChoosePlayers(Find<QAction>(*window, "ContinueItem"), 2, 0);
        QVERIFY(window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().Brain().Level, 2);
        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().HistoryCount(), 3, ComputerTimeoutMs);
        QCOMPARE(window->GameController().TurnState(), tsPerson);
        QVERIFY(boxes.Shown.empty());
    }

    void continueInAFinishedGameWithTheComputerStuck()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        PutPosition(*window, {{"a1", &TGame::WhiteMan}}, 1);
        const TBoardState stuck = window->GameController().Game().Position;
        QCOMPARE(window->GameController().TurnState(), tsNone);

        ChoosePlayers(Find<QAction>(*window, "ContinueItem"), 0, 4);

        // The empty result is applied as a move: recorded, written, and the end shown again.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.Shown.size(), size_t(2), ComputerTimeoutMs);
        QCOMPARE(boxes.Shown, (std::vector<TShownMessage>{Warning("Белые выиграли"),
                                                          Warning("Белые выиграли")}));
        QCOMPARE(window->GameController().Game().Position, stuck);
        QCOMPARE(window->GameController().HistoryCount(), 1);
        QCOMPARE(window->GameController().History()[0].MoveText.Length, 0);
        QCOMPARE(GridRow(*window, 1), (QStringList{"1", "", ""}));
        QCOMPARE(window->GameController().TurnState(), tsNone);
        QVERIFY(!window->GameController().ComputerThinking());
    }

    void settingsFromTheMenu_data()
    {
        QTest::addColumn<int>("white");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("turnState");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("firstRow");
        const QStringList emptyRow{"", "", ""};
        const QStringList keptRow{"1", "c3-d4", ""};
        QTest::newRow("accepted, White a person")
            << 0 << true << 10 << int(tsPerson) << "Ход белых" << emptyRow;
        QTest::newRow("accepted, White the computer")
            << 1 << true << 10 << int(tsNone) << "Игра остановлена" << emptyRow;
        // Black's computer was thinking: it stays stopped, and says so.
        QTest::newRow("cancelled, White a person")
            << 0 << false << 8 << int(tsNone) << "Игра остановлена" << keptRow;
        QTest::newRow("cancelled, White the computer")
            << 1 << false << 8 << int(tsNone) << "Игра остановлена" << keptRow;
    }

    void settingsFromTheMenu()
    {
        QFETCH(int, white);
        QFETCH(bool, accept);
        QFETCH(int, width);
        QFETCH(int, turnState);
        QFETCH(QString, status);
        QFETCH(QStringList, firstRow);
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        ClickSquares(*window, {"c3", "d4"});
        window->GameController().SetPlayers(white, window->GameController().BlackPlayer());
        const TBoardState afterPersonsMove = window->GameController().Game().Position;
        QVERIFY(window->GameController().ComputerThinking());

        TModalAnswerer settings(AnswerDialogsOf<TBoardSettings>([accept](TBoardSettings& dialog) {
            Find<TEdit>(dialog, "Edit1")->setText("10");
            Find<TEdit>(dialog, "Edit2")->setText("10");
            (accept ? Find<QPushButton>(dialog, "OK") : Find<QPushButton>(dialog, "Cancel"))
                ->click();
            return dialog.result();
        }));
        Find<QAction>(*window, "SettingsItem")->trigger();

        QVERIFY(!window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().Game().Board->Width, width);
        QCOMPARE(BoardOf(*window)->width(), width * BoardOf(*window)->TileWidth());
        QCOMPARE(int(window->GameController().TurnState()), turnState);
        QCOMPARE(Find<QLabel>(*window, "GameStatus")->text(), status);
        QCOMPARE(window->GameController().Game().Position,
                 accept ? StartingPosition(window->GameController().Game()) : afterPersonsMove);
        // A new game starts a new record; a cancelled dialog keeps the game and its record.
        QCOMPARE(GridRow(*window, 1), firstRow);
        QCOMPARE(RecordOf(*window)->RowCount(), 2);
        // Nothing moves by itself afterwards.
        DeliverQueuedHandBacks();
        QVERIFY(!window->GameController().ComputerThinking());
        QVERIFY(boxes.Shown.empty());
    }

    void aboutBoxBesideTheMainWindow_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<QPoint>("box");
        QTest::newRow("main window at the top") << 0 << QPoint(100, 60);
        QTest::newRow("main window lower") << 250 << QPoint(100, 0);
    }

    void aboutBoxBesideTheMainWindow()
    {
        QFETCH(int, top);
        QFETCH(QPoint, box);
        auto window = OpenMainWindow();
        window->move(40, top);
        QPoint shownAt;
        AnswerNextDialog<TAboutBox>([&shownAt](TAboutBox& about) {
            shownAt = about.pos();
            Find<QPushButton>(about, "OKButton")->click();
        });
        Find<QAction>(*window, "AboutItem")->trigger();
        QCOMPARE(shownAt, box);
    }

    void helpKeyFindsTheMainTopicFromEveryWindowOfTheGame()
    {
        THelpRecorder help;
        auto window = OpenMainWindow();
        QTest::keyClick(window.get(), Qt::Key_F1);
        QTest::keyClick(Find<TDebugForm>(*window, "DebugForm"), Qt::Key_F1);
        AnswerNextDialog<TStartGame>([](TStartGame& dialog) {
            QTest::keyClick(Find<QComboBox>(dialog, "ComboBox1"), Qt::Key_F1);
            Find<QPushButton>(dialog, "Cancel")->click();
        });
        Find<QAction>(*window, "NewItem")->trigger();
        AnswerNextDialog<TAboutBox>([](TAboutBox& about) {
            QTest::keyClick(&about, Qt::Key_F1);
            about.accept();
        });
        Find<QAction>(*window, "AboutItem")->trigger();
        QCOMPARE(help.Contexts, (std::vector<int>{10, 10, 10, 10}));
    }

    void debugListAndSelect()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        const TBoardState start = window->GameController().Game().Position;
        QVERIFY(!Find<TDebugForm>(*window, "DebugForm")->isVisible());

        QTest::keyClick(window.get(), Qt::Key_F5);
        QVERIFY(Find<TDebugForm>(*window, "DebugForm")->isVisible());
        QCOMPARE(DebugLines(*window), (QStringList{"a3-b4", "c3-b4", "c3-d4", "e3-d4", "e3-f4",
                                                   "g3-f4", "g3-h4"}));
        QCOMPARE(window->GameController().LegalMoves().Count, 7);
        const std::vector<TBoardState> listed = window->GameController().LegalMoves().Positions;

        // Two lines of one list: each is played from the position the list was built for.
        for (int line : {2, 5}) {
            Find<QListWidget>(*Find<TDebugForm>(*window, "DebugForm"), "MoveList")->setCurrentRow(line);
            Find<QPushButton>(*Find<TDebugForm>(*window, "DebugForm"), "Select")->click();
            QCOMPARE(window->GameController().Game().Position, listed[size_t(line)]);
            QVERIFY(IsLegalMoveFrom(window->GameController().Game(), start, window->GameController().Game().Position));
        }
        // Neither the record nor the take-back knows of them; the board's moves are Black's.
        QCOMPARE(window->GameController().HistoryCount(), 0);
        QVERIFY(!Find<QAction>(*window, "BackMoveItem")->isEnabled());
        QCOMPARE(GridRow(*window, 1), (QStringList{"", "", ""}));
        QCOMPARE(window->GameController().SideToMove(), 1);
        QCOMPARE(window->GameController().LegalMoves().Count, 7);
        QCOMPARE(DebugLines(*window).size(), 7);

        // Apply and F5 in the debug window list the moves of the position now on the board.
        Find<QPushButton>(*Find<TDebugForm>(*window, "DebugForm"), "Apply")->click();
        QCOMPARE(DebugLines(*window).front(), QString("b6-a5"));
        Find<QListWidget>(*Find<TDebugForm>(*window, "DebugForm"), "MoveList")->setCurrentRow(0);
        Find<QPushButton>(*Find<TDebugForm>(*window, "DebugForm"), "Select")->click();
        Find<TDebugForm>(*window, "DebugForm")->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Find<TDebugForm>(*window, "DebugForm")));
        QTest::keyClick(Find<TDebugForm>(*window, "DebugForm"), Qt::Key_F5);
        QCOMPARE(DebugLines(*window).front(), QString("f2-g3"));
        QVERIFY(boxes.Shown.empty());
    }

    void doMoveForThePersonToMove()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        // After a computer turn, whose game copy is gone by now.
        ClickSquares(*window, {"c3", "d4"});
        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().HistoryCount(), 2, ComputerTimeoutMs);
        const TBoardState before = window->GameController().Game().Position;
        const QStringList firstRow = GridRow(*window, 1);
        const int rows = RecordOf(*window)->RowCount();

        QTest::keyClick(window.get(), Qt::Key_F6);

        QVERIFY(IsLegalMoveFrom(window->GameController().Game(), before,
                                window->GameController().Game().Position));
        QCOMPARE(window->GameController().SideToMove(), 1);
        QCOMPARE(window->GameController().HistoryCount(), 2);
        QCOMPARE(GridRow(*window, 1), firstRow);
        QCOMPARE(RecordOf(*window)->RowCount(), rows);
        QVERIFY(!window->GameController().ComputerThinking());
        QCOMPARE(window->GameController().TurnState(), tsPerson);
        QVERIFY(boxes.Shown.empty());
    }

    void doMoveInAFinishedGame()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        PutPosition(*window, {{"h8", &TGame::BlackMan}}, 0);
        const TBoardState stuck = window->GameController().Game().Position;

        QTest::keyClick(window.get(), Qt::Key_F6);

        QCOMPARE(window->GameController().Game().Position, stuck);
        DeliverAnnouncements();
        QCOMPARE(boxes.Shown, (std::vector<TShownMessage>{Warning("Черные выиграли"),
                                                          Warning("Черные выиграли")}));
    }

    void doMoveIsRefusedWhileTheComputerThinks()
    {
        auto window = OpenMainWindow();
        ClickSquares(*window, {"c3", "d4"});
        const TBoardState afterPersonsMove = window->GameController().Game().Position;
        QVERIFY(window->GameController().ComputerThinking());

        QTest::keyClick(window.get(), Qt::Key_F6);

        QCOMPARE(window->GameController().Game().Position, afterPersonsMove);
        QVERIFY(window->GameController().ComputerThinking());
        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().HistoryCount(), 2, ComputerTimeoutMs);
    }

    void debugKeysDoNothingUnderAModalDialog()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        QTest::keyClick(window.get(), Qt::Key_F5);
        Find<TDebugForm>(*window, "DebugForm")->hide();
        const TBoardState start = window->GameController().Game().Position;

        AnswerNextDialog<TStartGame>([&window](TStartGame& dialog) {
            for (QWidget* target : {static_cast<QWidget*>(window.get()),
                                    static_cast<QWidget*>(&dialog)}) {
                QTest::keyClick(target, Qt::Key_F5);
                QTest::keyClick(target, Qt::Key_F6);
            }
            Find<QPushButton>(dialog, "Cancel")->click();
        });
        Find<QAction>(*window, "ContinueItem")->trigger();

        QVERIFY(!Find<TDebugForm>(*window, "DebugForm")->isVisible());
        QCOMPARE(window->GameController().Game().Position, start);
    }
};

QTEST_MAIN(GameCommandsTests)
#include "GameCommandsTests.moc"
