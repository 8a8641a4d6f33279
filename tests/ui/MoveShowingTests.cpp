// "Показывать ход": a move slides along its path on the screen, step by step for a capture, while
// the game has its new position at once; the taken pieces leave as the rules say; the computer
// playing both sides waits for each move to be shown; a take-back, a look back or a new game
// cuts a move short. The animation's clock is the test's own, never real time.
#include "MainWindowFixture.h"
#include "ViewOptions.h"

#include <QLabel>

namespace {

constexpr int StepMs = 200;

// The window with a clock that moves only when the test says.
struct TSteppedWindow {
    std::unique_ptr<TMain> Window;
    int64_t Now = 0;

    TSteppedWindow() : Window(OpenTwoPersonWindow())
    {
        AnimationOf(*Window)->SetStepTime(StepMs);
        AnimationOf(*Window)->SetClock([this] { return Now; });
    }

    void At(int64_t milliseconds)
    {
        Now = milliseconds;
        AnimationOf(*Window)->Update();
    }
};

QImage Screen(const TMain& window)
{
    return BoardOf(window)->grab().toImage().convertToFormat(BoardOf(window)->Picture().format());
}

// The screen shows these pieces on these squares, each drawn as in a picture of them.
bool ScreenShows(const TMain& window, std::initializer_list<TPiece> pieces,
                 std::initializer_list<const char*> empty)
{
    const TGame& game = window.GameController().Game();
    TBoardState position;
    for (const TPiece& piece : pieces)
        position[SquareCode(game, piece.Square)] = game.*piece.Code;
    QImage drawn;
    DrawPosition(drawn, BoardOf(window)->Skin(), game, position);
    const QImage screen = Screen(window);
    auto same = [&](const char* square) {
        const QRect cell = BoardOf(window)->CellRect(SquareNamed(*game.Board, square));
        return screen.copy(cell) == drawn.copy(cell);
    };
    for (const TPiece& piece : pieces) {
        if (!same(piece.Square))
            return false;
    }
    return std::all_of(empty.begin(), empty.end(), same);
}

// White's man on c3 takes d4 and f6 on its way to g7.
void PlayDoubleCapture(TSteppedWindow& stepped, uint8_t tourkTake)
{
    TMain& window = *stepped.Window;
    UseGame(window, 8, 8, {.TourkTake = tourkTake});
    StartRecordedGame(window);
    PutPosition(window, {{"c3", &TGame::WhiteMan}, {"d4", &TGame::BlackMan},
                         {"f6", &TGame::BlackMan}, {"h8", &TGame::BlackMan}});
    ClickSquares(window, {"c3", "g7"});
}

}  // namespace

class MoveShowingTests : public QObject {
    Q_OBJECT

private slots:
    // The marks are left off, so the screen is the picture once the move has been shown.
    void init()
    {
        Settings = UseEmptySettings();
        SaveViewOptions({.LastMove = false});
    }

    void aCaptureTravelsStepByStep_data()
    {
        QTest::addColumn<bool>("tourkTake");
        QTest::newRow("taken pieces leave as jumped") << false;
        QTest::newRow("Turkish strike: taken pieces leave at the end") << true;
    }

    void aCaptureTravelsStepByStep()
    {
        QFETCH(bool, tourkTake);
        TSteppedWindow stepped;
        TMain& window = *stepped.Window;
        PlayDoubleCapture(stepped, tourkTake ? 1 : 0);

        // The game is at its new position at once, and so is the picture.
        QCOMPARE(PieceOn(window, "g7"), window.GameController().Game().WhiteMan);
        QCOMPARE(PieceOn(window, "d4"), int8_t(0));
        QCOMPARE(window.GameController().TurnState(), tsPerson);
        QImage final;
        DrawPosition(final, BoardOf(window)->Skin(), window.GameController().Game(),
                     window.GameController().Game().Position);
        QCOMPARE(BoardOf(window)->Picture(), final);
        QVERIFY(AnimationOf(window)->Running());

        QVERIFY(ScreenShows(window,
                            {{"c3", &TGame::WhiteMan}, {"d4", &TGame::BlackMan},
                             {"f6", &TGame::BlackMan}, {"h8", &TGame::BlackMan}},
                            {"e5", "g7"}));
        stepped.At(StepMs);
        if (tourkTake) {
            QVERIFY(ScreenShows(window,
                                {{"e5", &TGame::WhiteMan}, {"d4", &TGame::BlackMan},
                                 {"f6", &TGame::BlackMan}},
                                {"c3", "g7"}));
        } else {
            QVERIFY(ScreenShows(window, {{"e5", &TGame::WhiteMan}, {"f6", &TGame::BlackMan}},
                                {"c3", "d4", "g7"}));
        }
        // Half way along the second step the piece is on neither square.
        stepped.At(StepMs + StepMs / 2);
        QVERIFY(!ScreenShows(window, {{"e5", &TGame::WhiteMan}}, {}));
        QVERIFY(!ScreenShows(window, {{"g7", &TGame::WhiteMan}}, {}));

        stepped.At(2 * StepMs);
        QVERIFY(!AnimationOf(window)->Running());
        QCOMPARE(Screen(window), final);
    }

    void offMeansAtOnce()
    {
        TSteppedWindow stepped;
        Find<QAction>(*stepped.Window, "ShowMovesItem")->trigger();
        PlayDoubleCapture(stepped, 0);
        QVERIFY(!AnimationOf(*stepped.Window)->Running());
        QCOMPARE(Screen(*stepped.Window), BoardOf(*stepped.Window)->Picture());
    }

    void takeBackLookBackAndNewGameCutAMoveShort_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("take-back") << "BackMoveItem";
        QTest::newRow("look back") << "Left";
        QTest::newRow("new game") << "";
    }

    void takeBackLookBackAndNewGameCutAMoveShort()
    {
        QFETCH(QString, command);
        TSteppedWindow stepped;
        TMain& window = *stepped.Window;
        StartRecordedGame(window);
        ClickSquares(window, {"c3", "d4"});
        QVERIFY(AnimationOf(window)->Running());

        if (command == "Left")
            QTest::keyClick(BoardOf(window), Qt::Key_Left);
        else if (!command.isEmpty())
            Find<QAction>(window, qPrintable(command))->trigger();
        else
            StartRecordedGame(window);

        QVERIFY(!AnimationOf(window)->Running());
        QCOMPARE(Screen(window), BoardOf(window)->Picture());
    }

    void theComputerPlayingBothSidesWaitsForEachMoveToBeShown()
    {
        TMessageBoxRecorder boxes;
        TSteppedWindow stepped;
        TMain& window = *stepped.Window;
        TGameController& controller = window.GameController();
        controller.NewGame(1, 1);
        QTRY_COMPARE_WITH_TIMEOUT(controller.HistoryCount(), 2, ComputerTimeoutMs);
        QVERIFY(AnimationOf(window)->Running());
        QVERIFY(controller.ComputerTurnWaiting());
        QVERIFY(controller.ComputerThinking());
        QCOMPARE(Find<QLabel>(window, "GameStatus")->text(), QString("Компьютер думает…"));
        DeliverQueuedHandBacks();
        QCOMPARE(controller.HistoryCount(), 2);

        stepped.At(StepMs);
        QVERIFY(!controller.ComputerTurnWaiting());
        QVERIFY(controller.ComputerThinking());
        QTRY_COMPARE_WITH_TIMEOUT(controller.HistoryCount(), 3, ComputerTimeoutMs);
        Find<QAction>(window, "GameStopItem")->trigger();
        QVERIFY(!controller.ComputerThinking());
        stepped.At(10 * StepMs);
        QVERIFY(!controller.ComputerThinking());
        QVERIFY(boxes.Shown.empty());
    }

    void aPersonsMoveShownDoesNotHoldTheComputer()
    {
        TMessageBoxRecorder boxes;
        TSteppedWindow stepped;
        TMain& window = *stepped.Window;
        window.GameController().NewGame(PersonPlayer, 1);
        ClickSquares(window, {"c3", "d4"});
        QVERIFY(AnimationOf(window)->Running());
        QVERIFY(!window.GameController().ComputerTurnWaiting());
        QVERIFY(window.GameController().ComputerThinking());
        window.GameController().StopComputer();
    }

    void nothingTravelsWhileMinimised()
    {
        TSteppedWindow stepped;
        TMain& window = *stepped.Window;
        StartRecordedGame(window);
        window.showMinimized();
        QVERIFY(window.isMinimized());
        ClickSquares(window, {"c3", "d4"});
        QVERIFY(!AnimationOf(window)->Running());
    }

private:
    std::unique_ptr<QTemporaryDir> Settings;
};

QTEST_MAIN(MoveShowingTests)
#include "MoveShowingTests.moc"
