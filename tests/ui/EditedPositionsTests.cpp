// Positions only the editor makes, played through the window: boards full of flying kings, huge
// capture trees, captures too long for their texts, and a board full of pieces with no move.
#include "MainWindowFixture.h"

#include <QAction>

namespace {

// A White man on a1 in a lattice of Black men on every square of odd column and row.
TBoardState ManInLattice(const TGame& game)
{
    TBoardState position;
    position[SquareCode(game, "a1")] = game.WhiteMan;
    for (int32_t row = 1; row < game.Board->Height; row += 2) {
        for (int32_t column = 1; column < game.Board->Width; column += 2)
            position[PosToSquare(*game.Board, {column, row})] = game.BlackMan;
    }
    return position;
}

bool IsLegalResult(TMain& window, const TBoardState& position)
{
    const TMover& moves = window.GameController().LegalMoves();
    for (int32_t i = 0; i < moves.Count; ++i) {
        if (moves.Positions[size_t(i)] == position)
            return true;
    }
    return false;
}

}  // namespace

class EditedPositionsTests : public QObject {
    Q_OBJECT

private slots:
    // Kings on all 98 squares: nobody can move, and the game ends at once.
    void fullBoardHasNoMove()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        UseGame(*window, 14, 14);
        const TGame& game = window->GameController().Game();
        TBoardState position;
        for (int32_t square = 0; square < game.Board->SquareCount; ++square)
            position[square] = square % 3 == 0 ? game.WhiteKing : game.BlackKing;
        window->GameController().SetUpPosition(position);

        QCOMPARE(window->GameController().LegalMoves().Count, 0);
        QCOMPARE(window->GameController().TurnState(), tsNone);
        DeliverAnnouncements();
        QCOMPARE(boxes.Shown, (std::vector<TShownMessage>{
                                  {TMessageIcon::Warning, QString("Черные выиграли")}}));
    }

    // Two full rows of flying kings on each side, which shield each other from captures, and the
    // open board between: a person's king move by mouse, then the strongest computer's answer,
    // which must be one of Black's legal moves.
    void flyingKingsPlayedThroughTheWindow()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenMainWindow();
        UseGame(*window, 14, 14);
        const TGame& game = window->GameController().Game();
        const int32_t perRow = game.Board->SquareCount / 14;
        TBoardState position;
        for (int32_t square = 0; square < game.Board->SquareCount; ++square) {
            if (square < 2 * perRow)
                position[square] = game.WhiteKing;
            else if (square >= 12 * perRow)
                position[square] = game.BlackKing;
        }
        window->GameController().SetPlayers(PersonPlayer, 5);
        window->GameController().SetUpPosition(position);
        window->GameController().ContinueGame(PersonPlayer, 5);
        QCOMPARE(window->GameController().TurnState(), tsPerson);
        const int32_t whiteMoves = window->GameController().LegalMoves().Count;
        QCOMPARE(whiteMoves, 85);

        // The first listed move, entered by its two squares.
        const std::string first = window->GameController().LegalMoves().Texts[0].Str();
        const TBoardState afterWhite = window->GameController().LegalMoves().Positions[0];
        const size_t dash = first.find('-');
        ClickSquares(*window, {first.substr(0, dash).c_str(), first.substr(dash + 1).c_str()});
        QCOMPARE(window->GameController().Game().Position, afterWhite);

        QTRY_COMPARE_WITH_TIMEOUT(window->GameController().TurnState(), tsPerson,
                                  ComputerTimeoutMs);
        const TBoardState afterBlack = window->GameController().Game().Position;
        window->GameController().SetPosition(afterWhite);
        QVERIFY(IsLegalResult(*window, afterBlack));
        QVERIFY(boxes.Shown.empty());
    }

    // A man in a lattice of men: thousands of long captures, many with texts cut at 99
    // characters. A person still makes one by clicking its squares, those past the cut too.
    void captureLongerThanItsText()
    {
        auto window = OpenMainWindow();
        TGameRules rules;
        rules.TakeBiggest = 1;
        UseGame(*window, 14, 14, rules);
        window->GameController().SetPlayers(PersonPlayer, PersonPlayer);
        window->GameController().SetUpPosition(ManInLattice(window->GameController().Game()));
        window->GameController().ContinueGame(PersonPlayer, PersonPlayer);

        const TMover& moves = window->GameController().LegalMoves();
        int32_t cut = 0;
        while (cut < moves.Count && moves.Texts[size_t(cut)].Length < TMoveText::MaxLength)
            ++cut;
        QVERIFY(cut < moves.Count);
        const std::string text = moves.Texts[size_t(cut)].Str();
        const TBoardState expected = moves.Positions[size_t(cut)];
        const TMovePath path = moves.Paths[size_t(cut)];
        const TBoard& board = *window->GameController().Game().Board;

        // Every square of the path, also those past the end of the text.
        for (int32_t i = 0; i < path.SquareCount(); ++i)
            ClickSquare(*window, board.SquareNames[size_t(path.Square(i))].Str());

        QCOMPARE(window->GameController().Game().Position, expected);
        QCOMPARE(GridRow(*window, 1), QStringList({"1", QString::fromStdString(text), ""}));
    }
};

QTEST_MAIN(EditedPositionsTests)
#include "EditedPositionsTests.moc"
