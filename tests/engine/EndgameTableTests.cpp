// Endgame tables: every result agrees with an exhaustive game-tree search by the rules engine's own
// generator (the king-move counter included), known endings of the books come out as the books
// have them, and the cache file is checked when read and rebuilt when damaged.
#include "Results.h"
#include "StandardGames.h"
#include "TestSupport.h"
#include "analysis/tables/EndgameFiles.h"
#include "analysis/tables/EndgameSolver.h"
#include "analysis/tables/EndgameStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>

namespace {

using namespace Analysis;

// The result of a position for the side to move, by trying every line to its end: the game is
// finite, since each move captures, moves a man on or adds one to the king-move counter. Uses the
// rules engine's generator and its own reading of the king-move draw.
class TExhaustiveSearch {
public:
    explicit TExhaustiveSearch(TGame& game) : Game(game), Mover(CreateMover(64, &game)) {}

    TTableOutcome Outcome(const TBoardState& position)
    {
        const std::string key(reinterpret_cast<const char*>(position.Bytes.data()), position.Bytes.size());
        if (const auto known = Known.find(key); known != Known.end())
            return known->second;
        TTableOutcome outcome = TTableOutcome::Loss;
        if (position[Game.Board->CounterIndex] >= KingMoveLimit(*Game.Board)) {
            outcome = TTableOutcome::Draw;
        } else {
            const int32_t first = Mover->Count;
            const int32_t count = GenerateMoves(*Mover, position, false);
            if (count == 0)
                outcome = Game.TakeAllWin != 0 ? TTableOutcome::Loss : TTableOutcome::Win;
            for (int32_t i = 0; i < count && outcome != TTableOutcome::Win; ++i) {
                const TTableOutcome reply = Outcome(Mover->Positions[static_cast<size_t>(first + i)]);
                if (reply == TTableOutcome::Loss)
                    outcome = TTableOutcome::Win;
                else if (reply == TTableOutcome::Draw)
                    outcome = TTableOutcome::Draw;
            }
            Mover->Count = first;
        }
        Known.emplace(key, outcome);
        return outcome;
    }

private:
    TGame& Game;
    std::unique_ptr<TMover> Mover;
    std::unordered_map<std::string, TTableOutcome> Known;
};

// pieces random pieces on distinct squares, no man on its crowning row, a random side to move and
// king-move counter (kings only then: a man's move would have set it to 0).
TBoardState RandomPosition(const TGame& game, int32_t pieces, std::mt19937& random)
{
    const TBoard& board = *game.Board;
    TBoardState position;
    std::uniform_int_distribution<int32_t> square(0, board.SquareCount - 1);
    bool men = false;
    for (int32_t placed = 0; placed < pieces;) {
        const int32_t s = square(random);
        const int kind = static_cast<int>(random() % 4);
        const bool white = kind % 2 == 0;
        const bool king = kind >= 2;
        const bool crowning = white ? s >= board.LastRowStart : s <= board.FirstRowEnd;
        if (position[s] != 0 || (!king && crowning && game.EnabledMam != 0))
            continue;
        position[s] = PieceCode(game, white, king);
        men = men || !king;
        ++placed;
    }
    position[board.SideIndex] = static_cast<int8_t>(random() % 2);
    if (!men)
        position[board.CounterIndex] = static_cast<int8_t>(random() % (KingMoveLimit(board) + 1));
    return position;
}

struct TRuleCase {
    const char* Name;
    const char* Rules;
    int32_t Width;
    int32_t Height;
    TTableSize Size;
};

// Small boards, so that the exhaustive search ends quickly; the rule sets of the standard games
// and some odd switches.
const TRuleCase RuleCases[] = {
    {"russian", "101111110", 6, 6, {3, 3}},
    {"american", "100010110", 6, 6, {3, 3}},
    {"russian, four pieces", "101111110", 5, 5, {4, 4}},
    {"international", "101111111", 6, 6, {3, 3}},
    {"giveaway", "101111100", 6, 6, {3, 3}},
    {"both colours move, own pieces taken, no turkish strike", "011110110", 5, 6, {3, 3}},
    {"no crowning", "101111010", 7, 5, {3, 3}},
};

TEST(EndgameTables, AgreeWithExhaustiveSearch)
{
    for (const TRuleCase& rules : RuleCases) {
        SCOPED_TRACE(rules.Name);
        auto game = MakeGame(RulesFromBits(rules.Rules), rules.Width, rules.Height);
        TEndgameTables tables(*game, rules.Size);
        SolveEndgames(*game, tables);
        TExhaustiveSearch search(*game);
        std::mt19937 random(42);
        int wins = 0;
        for (int i = 0; i < 300; ++i) {
            const TBoardState position = RandomPosition(*game, 1 + static_cast<int32_t>(random() % rules.Size.Pieces), random);
            const std::optional<TTableResult> result = tables.Probe(*game, position);
            ASSERT_TRUE(result.has_value()) << WriteFen(*game, position);
            EXPECT_EQ(result->Outcome, search.Outcome(position))
                << WriteFen(*game, position) << " counter " << int{position[game->Board->CounterIndex]};
            wins += result->Outcome != TTableOutcome::Draw;
        }
        // Not all drawn: the sample says something.
        EXPECT_GT(wins, 30);
    }
}

// The counter left for a win: a win by a distance d holds up to the counter limit - 1 - d and is a
// draw after it; the exhaustive search agrees on both sides of the edge.
TEST(EndgameTables, WinsNeedRoomOnTheKingMoveCounter)
{
    auto game = MakeGame(RulesFromBits("100010110"), 6, 6);
    TEndgameTables tables(*game, {3, 0});
    SolveEndgames(*game, tables);
    TExhaustiveSearch search(*game);
    const int32_t limit = KingMoveLimit(*game->Board);
    std::mt19937 random(7);
    int edges = 0;
    for (int i = 0; i < 2000 && edges < 20; ++i) {
        TBoardState position = RandomPosition(*game, 3, random);
        position[game->Board->CounterIndex] = 0;
        const std::optional<TTableResult> result = tables.Probe(*game, position);
        if (!result || result->Outcome == TTableOutcome::Draw || result->Distance == 0)
            continue;
        ++edges;
        const int32_t last = limit - 1 - result->Distance;
        position[game->Board->CounterIndex] = static_cast<int8_t>(last);
        EXPECT_EQ(tables.Probe(*game, position)->Outcome, result->Outcome) << WriteFen(*game, position);
        EXPECT_EQ(search.Outcome(position), result->Outcome) << WriteFen(*game, position);
        position[game->Board->CounterIndex] = static_cast<int8_t>(last + 1);
        EXPECT_EQ(tables.Probe(*game, position)->Outcome, TTableOutcome::Draw) << WriteFen(*game, position);
        EXPECT_EQ(search.Outcome(position), TTableOutcome::Draw) << WriteFen(*game, position);
    }
    EXPECT_EQ(edges, 20);
}

struct TKnownEnding {
    const char* Name;
    int Game;
    // Kings alone, or with one man: all these endings need.
    TTableSize Size;
    const char* Fen;
    TTableOutcome Outcome;
};

// From the books (side to move's result).
const TKnownEnding KnownEndings[] = {
    // Russian: three kings catch a lone king off the main road (Petrov's triangle), but not one
    // that holds it; two kings do not.
    {"russian three kings, Petrov's start", 0, {4, 0}, "W:WKa1,Kc1,Ke1:BKf8", TTableOutcome::Win},
    {"russian three kings, triangle round d8", 0, {4, 0}, "W:WKc3,Ke3,Kd6:BKd8", TTableOutcome::Win},
    {"russian three kings, lone king to move", 0, {4, 0}, "B:WKc3,Ke3,Kd6:BKh4", TTableOutcome::Loss},
    {"russian three kings, lone king on the main road", 0, {4, 0}, "W:WKc1,Ke1,Kg1:BKa1", TTableOutcome::Draw},
    {"russian two kings against one", 0, {4, 0}, "W:WKc1,Ke1:BKa1", TTableOutcome::Draw},
    // American: two kings beat one, even one in the double corner; one against one is drawn.
    {"american two kings against one in the double corner", 3, {3, 0}, "W:WKe1,Kd4:BKh2", TTableOutcome::Win},
    {"american two kings against one, lone king to move", 3, {3, 0}, "B:WKc3,Kf6:BKa1", TTableOutcome::Loss},
    {"american one king against one", 3, {3, 0}, "W:WKe1:BKh2", TTableOutcome::Draw},
    // International: a king holding the main diagonal holds out against a king and a man, two
    // kings or three.
    {"international king and man against a king", 2, {4, 0}, "W:WKc1,e3:BKa1", TTableOutcome::Draw},
    {"international king and man, lone king to move", 2, {4, 0}, "B:WKc1,e3:BKj10", TTableOutcome::Draw},
    {"international two kings against one", 2, {4, 0}, "W:WKc1,Kj2:BKd4", TTableOutcome::Draw},
    {"international three kings against one", 2, {4, 0}, "W:WKa3,Kc1,Kj8:BKe5", TTableOutcome::Draw},
};

TEST(EndgameTables, KnownEndingsAsTheBooksHaveThem)
{
    TEndgameStore store({});
    for (const TKnownEnding& ending : KnownEndings) {
        SCOPED_TRACE(ending.Name);
        auto game = CreateStandardGame(ending.Game);
        const auto tables = store.Tables(*game, ending.Size);
        const std::optional<TTableResult> result = tables->Probe(*game, FenPosition(*game, ending.Fen));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->Outcome, ending.Outcome);
    }
}

class EndgameCache : public ::testing::Test {
protected:
    std::filesystem::path Folder = std::filesystem::path(::testing::TempDir()) / "zorvin-endgame-cache";
    std::unique_ptr<TGame> Game = CreateStandardGame(0);
    const TTableSize Size{3, 3};

    void SetUp() override { std::filesystem::remove_all(Folder); }
    void TearDown() override { std::filesystem::remove_all(Folder); }
    std::filesystem::path File() const { return Folder / EndgameFileName(*Game, Size); }

    // The tables as a fresh store, as in the program's next run, gets them.
    std::shared_ptr<const TEndgameTables> Fetch(TTablesOrigin expected)
    {
        TEndgameStore store(Folder);
        TTablesOrigin origin = TTablesOrigin::Memory;
        auto tables = store.Tables(*Game, Size, &origin);
        EXPECT_EQ(origin, expected);
        EXPECT_EQ(store.Tables(*Game, Size, &origin), tables);
        EXPECT_EQ(origin, TTablesOrigin::Memory);
        return tables;
    }
};

TEST_F(EndgameCache, BuiltOnceThenRead)
{
    const auto built = Fetch(TTablesOrigin::Built);
    ASSERT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(Fetch(TTablesOrigin::File)->Data(), built->Data());
}

TEST_F(EndgameCache, DamagedFileIsBuiltAgain)
{
    const TTableBytes data = Fetch(TTablesOrigin::Built)->Data();
    const auto size = std::filesystem::file_size(File());
    const std::vector<std::function<void()>> damages = {
        [&] {  // one position's byte changed
            std::fstream file(File(), std::ios::binary | std::ios::in | std::ios::out);
            file.seekp(static_cast<std::streamoff>(size / 2));
            file.put('\x55');
        },
        [&] { std::filesystem::resize_file(File(), size - 100); },
        [&] { std::ofstream(File(), std::ios::binary | std::ios::app).put('\0'); },
        [&] {  // the tables of another game under this one's name
            auto other = CreateStandardGame(3);
            TEndgameTables tables(*other, Size);
            SolveEndgames(*other, tables);
            ASSERT_TRUE(SaveEndgames(tables, File()));
        },
    };
    for (size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(i);
        damages[i]();
        EXPECT_EQ(Fetch(TTablesOrigin::Built)->Data(), data);
        // Written again whole.
        EXPECT_EQ(Fetch(TTablesOrigin::File)->Data(), data);
    }
}

}  // namespace
