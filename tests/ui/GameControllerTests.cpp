// The game controller on its own, without a window: driven through its operations, watched
// through its signals.
#include "GameControllers.h"
#include "RecordBrowser.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>
#include <string>

namespace {

// Long enough for any computer turn of the tests, however loaded the machine.
constexpr int ComputerTimeoutMs = 60000;

// The index of the legal move with that text; -1 when there is none.
int32_t MoveNamed(const TGameController& controller, const std::string& text)
{
    const TMover& moves = controller.LegalMoves();
    for (int32_t i = 0; i < moves.Count; ++i) {
        if (moves.Texts[static_cast<size_t>(i)].Str() == text)
            return i;
    }
    return -1;
}

void Play(TGameController& controller, const std::string& text)
{
    const int32_t index = MoveNamed(controller, text);
    QVERIFY2(index >= 0, text.c_str());
    controller.PlayMove(index);
}

QStringList LegalTexts(const TGameController& controller)
{
    QStringList texts;
    const TMover& moves = controller.LegalMoves();
    for (int32_t i = 0; i < moves.Count; ++i)
        texts << QString::fromStdString(moves.Texts[static_cast<size_t>(i)].Str());
    return texts;
}

QString RecordedText(const QSignalSpy& spy, qsizetype signal)
{
    return QString::fromStdString(spy.at(signal).at(0).value<TMoveText>().Str());
}

// The names of the signals that bear on what a window shows, in the order they came.
class TSignalLog {
public:
    explicit TSignalLog(TGameController& controller)
    {
        Note(controller, &TGameController::MoveRecorded, "recorded");
        Note(controller, &TGameController::BoardChanged, "board");
        Note(controller, &TGameController::GameOver, "over");
        Note(controller, &TGameController::MoveTakenBack, "taken back");
    }

    QStringList Names;

private:
    template <typename Signal>
    void Note(TGameController& controller, Signal signal, const char* name)
    {
        QObject::connect(&controller, signal, &controller, [this, name] { Names << name; });
    }
};

// Exactly these pieces, each on its cell, with the given side to move.
TBoardState Position(const TGame& game, std::initializer_list<std::pair<TSquarePos, int8_t>> pieces,
                     int8_t side)
{
    TBoardState position;
    for (const auto& [cell, piece] : pieces)
        position[PosToSquare(*game.Board, cell)] = piece;
    position[game.Board->SideIndex] = side;
    return position;
}

}  // namespace

class GameControllerTests : public QObject {
    Q_OBJECT

private slots:
    void newGameRecordsTheStartAndListsTheMovesWithTexts()
    {
        TGameController controller;
        QSignalSpy cleared(&controller, &TGameController::RecordCleared);
        QSignalSpy recorded(&controller, &TGameController::MoveRecorded);
        QSignalSpy takeBack(&controller, &TGameController::TakeBackPossible);

        controller.NewGame(PersonPlayer, PersonPlayer);

        QCOMPARE(cleared.count(), 1);
        QCOMPARE(recorded.count(), 1);
        QCOMPARE(RecordedText(recorded, 0), QString());
        QCOMPARE(takeBack.last().at(0).toBool(), false);
        QCOMPARE(controller.HistoryCount(), 1);
        QCOMPARE(controller.TurnState(), tsPerson);
        QCOMPARE(LegalTexts(controller), (QStringList{"a3-b4", "c3-b4", "c3-d4", "e3-d4", "e3-f4",
                                                      "g3-f4", "g3-h4"}));
    }

    // The move is recorded, then the board shows it with the next side's moves listed.
    void aMoveNamedFromTheListIsPlayed()
    {
        TGameController controller;
        controller.NewGame(PersonPlayer, PersonPlayer);
        const TBoardState expected = controller.LegalMoves().Positions[size_t(MoveNamed(controller, "c3-d4"))];
        QSignalSpy recorded(&controller, &TGameController::MoveRecorded);
        QSignalSpy takeBack(&controller, &TGameController::TakeBackPossible);
        TSignalLog log(controller);

        Play(controller, "c3-d4");

        QCOMPARE(log.Names, (QStringList{"recorded", "board"}));
        QCOMPARE(RecordedText(recorded, 0), QString("c3-d4"));
        QCOMPARE(takeBack.last().at(0).toBool(), true);
        QCOMPARE(controller.Game().Position, expected);
        QCOMPARE(controller.History().back().Position, expected);
        QCOMPARE(controller.SideToMove(), 1);
        QCOMPARE(controller.TurnState(), tsPerson);
        // Black's replies, texts and all, without anyone asking for them.
        QCOMPARE(LegalTexts(controller).size(), 7);
        QCOMPARE(LegalTexts(controller).front(), QString("b6-a5"));
        QCOMPARE(controller.RecordedMoves().size(), size_t(1));

        QVERIFY_THROWS_EXCEPTION(std::out_of_range, controller.PlayMove(7));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, controller.PlayMove(-1));
        QCOMPARE(controller.HistoryCount(), 2);
    }

    // The last move is on the board and in the record before the result is announced.
    void theMoveThatEndsTheGameComesBeforeTheResult()
    {
        TGameController controller;
        controller.SetPlayers(PersonPlayer, PersonPlayer);
        const TGame& game = controller.Game();
        // c3 takes d4 and Black has nothing left.
        controller.SetPosition(Position(game, {{{2, 2}, game.WhiteMan}, {{3, 3}, game.BlackMan}}, 0));
        controller.SetTurnState(tsPerson);
        QSignalSpy over(&controller, &TGameController::GameOver);
        TSignalLog log(controller);

        Play(controller, "c3:e5");
        QCoreApplication::sendPostedEvents();

        QCOMPARE(log.Names, (QStringList{"recorded", "board", "over"}));
        QCOMPARE(over.count(), 1);
        QCOMPARE(over.at(0).at(0).value<TGameResult>(), TGameResult::WhiteWon);
        QCOMPARE(controller.TurnState(), tsNone);
        QCOMPARE(controller.LegalMoves().Count, 0);
    }

    void takeBackRestoresThePositionAndItsMoves()
    {
        TGameController controller;
        controller.NewGame(PersonPlayer, PersonPlayer);
        const TBoardState start = controller.Game().Position;
        Play(controller, "c3-d4");
        const TBoardState afterWhite = controller.Game().Position;
        Play(controller, "f6-e5");
        QSignalSpy takeBack(&controller, &TGameController::TakeBackPossible);
        TSignalLog log(controller);

        controller.TakeBack();
        QCOMPARE(log.Names, (QStringList{"taken back", "board"}));
        QCOMPARE(controller.Game().Position, afterWhite);
        QCOMPARE(LegalTexts(controller).front(), QString("b6-a5"));
        QCOMPARE(controller.TurnState(), tsPerson);
        QVERIFY(takeBack.isEmpty());

        controller.TakeBack();
        QCOMPARE(controller.Game().Position, start);
        QCOMPARE(takeBack.count(), 1);
        QCOMPARE(takeBack.last().at(0).toBool(), false);
        QCOMPARE(controller.HistoryCount(), 1);
        QVERIFY(MoveNamed(controller, "c3-d4") >= 0);
    }

    // What the master, the hint and the analysis panel are told of the game: the record's positions
    // before the one shown, after moves taken back too, from the last position set.
    void theEarlierPositionsAreTheRecordsUpToTheBoard()
    {
        TGameController controller;
        controller.NewGame(PersonPlayer, PersonPlayer);
        QVERIFY(controller.EarlierPositions().empty());
        for (const char* move : {"c3-d4", "b6-a5", "g3-h4", "a7-b6"})
            Play(controller, move);
        std::vector<TBoardState> positions;
        for (const THistoryEntry& entry : controller.History())
            positions.push_back(entry.Position);
        const auto firstOf = [&](size_t count) { return std::vector(positions.begin(), positions.begin() + count); };
        QCOMPARE(controller.EarlierPositions(), firstOf(4));
        // A position looked back at, as the analysis panel is told it.
        TRecordBrowser browser(controller);
        browser.Show(2);
        QCOMPARE(browser.Earlier(), firstOf(2));

        controller.TakeBack();
        controller.TakeBack();
        QCOMPARE(controller.EarlierPositions(), firstOf(2));
        Play(controller, "g3-h4");
        QCOMPARE(controller.EarlierPositions(), firstOf(3));

        // A set-up position starts the record: nothing before it counts.
        const TBoardState setUp = controller.Game().Position;
        controller.SetUpPosition(setUp);
        QVERIFY(controller.EarlierPositions().empty());
        Play(controller, "a7-b6");
        QCOMPARE(controller.EarlierPositions(), std::vector{setUp});
        controller.TakeBack();
        QVERIFY(controller.EarlierPositions().empty());
    }

    // The computer's reply comes back on this thread and hands the turn to the person.
    void theComputerRepliesAndHandsTheTurnBack()
    {
        TGameController controller;
        controller.NewGame(PersonPlayer, 1);
        QSignalSpy recorded(&controller, &TGameController::MoveRecorded);

        Play(controller, "c3-d4");
        QCOMPARE(controller.TurnState(), tsComputer);
        QVERIFY(controller.ComputerThinking());
        QCOMPARE(controller.Brain().Level, 1);

        QVERIFY(recorded.wait(ComputerTimeoutMs));
        QCOMPARE(recorded.count(), 2);
        QVERIFY(!controller.ComputerThinking());
        QCOMPARE(controller.TurnState(), tsPerson);
        QCOMPARE(controller.HistoryCount(), 3);
        QCOMPARE(controller.SideToMove(), 0);
        QCOMPARE(RecordedText(recorded, 1),
                 QString::fromStdString(controller.History().back().MoveText.Str()));
        // White's moves in the position the computer left.
        QVERIFY(controller.LegalMoves().Count > 0);
        QVERIFY(!LegalTexts(controller).contains(QString()));
    }

    void stopEndsTheTurnWithoutAMove()
    {
        TGameController controller;
        controller.NewGame(PersonPlayer, 5);
        Play(controller, "c3-d4");
        const TBoardState afterPerson = controller.Game().Position;
        QVERIFY(controller.ComputerThinking());
        QSignalSpy turn(&controller, &TGameController::TurnChanged);
        QSignalSpy recorded(&controller, &TGameController::MoveRecorded);

        controller.StopComputer();
        // A hand-back queued before the stop must not arrive after it.
        QCoreApplication::sendPostedEvents();

        QVERIFY(!controller.ComputerThinking());
        QCOMPARE(turn.count(), 1);
        QCOMPARE(controller.TurnState(), tsComputer);
        QCOMPARE(controller.Game().Position, afterPerson);
        QVERIFY(recorded.isEmpty());
        QCOMPARE(controller.HistoryCount(), 2);
    }

    void aFailedSearchHaltsTheGameAndSaysSo()
    {
        TGameController controller;
        controller.NewGame(PersonPlayer, 5);
        Play(controller, "c3-d4");
        QSignalSpy failed(&controller, &TGameController::ComputerFailed);

        // The search gives up without a move, as it does when it fails.
        controller.Brain().StopRequested = true;

        QVERIFY(failed.wait(ComputerTimeoutMs));
        QCOMPARE(failed.at(0).at(0).toString(), QString());
        QCOMPARE(controller.TurnState(), tsNone);
        QVERIFY(!controller.ComputerThinking());
        QCOMPARE(controller.HistoryCount(), 2);
    }
};

QTEST_GUILESS_MAIN(GameControllerTests)
#include "GameControllerTests.moc"
