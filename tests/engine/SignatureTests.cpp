// Fixed results of the generator, the computer player and the analysis' search for every standard
// game. A change that alters one move, its place in the list, its text, its position or one search
// node fails here. A failing case prints what it got, so that a deliberate change can be written
// back.
#include "Brains.h"
#include "Perft.h"
#include "Random.h"
#include "Results.h"
#include "StandardGames.h"
#include "TestSupport.h"
#include "analysis/Search.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

// FNV-1a over everything added, in order.
class THash {
public:
    void Add(std::string_view bytes)
    {
        for (const char c : bytes) {
            Value ^= static_cast<uint8_t>(c);
            Value *= 1099511628211ull;
        }
    }
    void Add(const TBoardState& position)
    {
        Add(std::string_view(reinterpret_cast<const char*>(position.Bytes.data()), position.Bytes.size()));
    }
    uint64_t Get() const { return Value; }

private:
    uint64_t Value = 14695981039346656037ull;
};

// Perft that also hashes every listed move, text and position, in list order.
void HashedPerft(TMover& mover, const TBoardState& position, size_t level, std::vector<int64_t>& counts,
                 THash& hash)
{
    const int32_t first = mover.Count;
    const int32_t count = GenerateMoves(mover, position, true);
    counts[level] += count;
    for (int32_t i = first; i < first + count; ++i) {
        hash.Add(mover.Texts[static_cast<size_t>(i)].View());
        hash.Add(mover.Positions[static_cast<size_t>(i)]);
    }
    if (level + 1 < counts.size()) {
        for (int32_t i = first; i < first + count; ++i) {
            // A copy: the next generation may grow the arrays.
            const TBoardState next = mover.Positions[static_cast<size_t>(i)];
            HashedPerft(mover, next, level + 1, counts, hash);
        }
    }
    mover.Count = first;
}

// Pieces of both kinds for either board width; the ten-wide one fits both ten-wide games.
constexpr const char* KingsOnEight = "W:WKa1,c3,e3,g3,b2,Kh2:Bb6,d6,f6,Kh6,a7,Kc7";
constexpr const char* KingsOnTen = "W:WKa1,c3,e3,g3,i3,Kc5:Bb6,d6,f6,h6,Kj8,Ka7";

TEST(Signature, PerftCountsAndMoveHashes)
{
    struct TCase {
        int Game;
        const char* Fen;  // nullptr: the starting position
        std::vector<int64_t> Counts;
        uint64_t Hash;
    };
    const TCase cases[] = {
        {0, nullptr, {7, 49, 302, 1469, 7482, 37986, 190146}, 0x02f2b5fcb8cb72d5ull},
        {1, nullptr, {7, 49, 302, 1469, 7482, 37986, 190146}, 0x02f2b5fcb8cb72d5ull},
        {2, nullptr, {9, 81, 658, 4265, 27132}, 0xdc30985740f339a8ull},
        {3, nullptr, {7, 49, 302, 1469, 7361, 36768, 179740}, 0x1fea67270011b6efull},
        {4, nullptr, {6, 36, 154, 720, 2536, 9892, 33012}, 0xff1487852a1c0d76ull},
        {5, nullptr, {14, 210, 2528, 25916, 253946}, 0xae3ba1af159adc77ull},
        {6, nullptr, {9, 81, 658, 4265, 27132, 168316}, 0x9095230297e3f94eull},
        {7, nullptr, {7, 49, 302, 1469, 7482, 37986, 190146}, 0x03fc1cbc0c8afa23ull},
        {0, KingsOnEight, {8, 40, 231, 1797, 9948, 68750}, 0xecf642ed2bc4f4bcull},
        {1, KingsOnEight, {8, 40, 231, 1797, 9948, 68750}, 0xecf642ed2bc4f4bcull},
        {2, KingsOnTen, {1, 3, 31, 360, 4279, 42681}, 0x995ee2cf511ded3full},
        {3, KingsOnEight, {8, 80, 572, 4209, 26124, 170232}, 0x98db8c840b98d255ull},
        {4, KingsOnEight, {7, 56, 188, 1035, 7399, 58488}, 0x603410d5642896beull},
        {5, KingsOnEight, {3, 53, 770, 9586, 117322}, 0x7b7921a25104e347ull},
        {6, KingsOnTen, {3, 8, 42, 367, 3799, 26936}, 0xd1a20db799d522f8ull},
        {7, KingsOnEight, {8, 40, 230, 1796, 9864, 68382}, 0x91a8a15da5161cb1ull},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(GameLabel(c.Game) + " from " +
                     (c.Fen ? c.Fen : "the start"));
        auto game = CreateStandardGame(c.Game);
        const TBoardState root = c.Fen ? FenPosition(*game, c.Fen) : game->Position;
        auto mover = CreateMover(1024, game.get());
        std::vector<int64_t> counts(c.Counts.size(), 0);
        THash hash;
        HashedPerft(*mover, root, 0, counts, hash);
        EXPECT_EQ(counts, c.Counts);
        EXPECT_EQ(hash.Get(), c.Hash) << "got 0x" << std::hex << hash.Get();
        // The counting walk without texts lists the same moves.
        EXPECT_EQ(Perft(*mover, root, static_cast<int32_t>(c.Counts.size())), c.Counts);
    }
}

TEST(Signature, StrongestSearchFromTheStart)
{
    struct TCase {
        int Game;
        const char* Move;
        int64_t Nodes;
    };
    const TCase cases[] = {
        {0, "c3-d4", 2098362},
        {1, "c3-d4", 2098362},
        {2, "h4-i5", 1858514},
        {3, "g3-h4", 2197417},
        {4, "d2:b4", 1950497},
        {5, "d6-c5", 2338860},
        {6, "e3-d4", 1846725},
        {7, "c3-d4", 2098873},
    };
    for (const TCase& c : cases) {
        auto game = CreateStandardGame(c.Game);
        auto brain = CreateBrain(game.get());
        brain->Level = 5;
        SeedRandom(7);
        TMovePath path;
        ASSERT_TRUE(ChooseMove(*brain, path));
        EXPECT_EQ(MoveText(*game->Board, path).Str(), c.Move) << GameLabel(c.Game);
        EXPECT_EQ(brain->Nodes, c.Nodes) << GameLabel(c.Game);
    }
}

// The analysis' search to a fixed depth: its move, score and nodes, with the hand-set evaluation on
// every game and with the learned one where a game has built-in weights. The nodes count every
// position it visits, so they change with any change of the move order, the pruning, the table or
// the evaluation. The twelve-wide board takes the wide square sets.
TEST(Signature, AnalysisSearchToAFixedDepth)
{
    struct TCase {
        bool Learned;
        int Game;
        const char* Fen;  // nullptr: the starting position
        int32_t Depth;
        const char* Move;
        int32_t Score;
        int64_t Nodes;
    };
    const TCase cases[] = {
        {false, 0, nullptr, 11, "c3-b4", 4, 218344},
        {false, 0, KingsOnEight, 11, "e3-d4", 20, 81543},
        {false, 1, nullptr, 11, "a3-b4", -5, 55592},
        {false, 2, nullptr, 9, "j4-i5", 7, 61899},
        {false, 2, KingsOnTen, 9, "c5:e7:g5:i7", -339, 50477},
        {false, 3, nullptr, 11, "c3-b4", 9, 265178},
        {false, 5, nullptr, 9, "d6-c5", 7, 83326},
        {false, 6, nullptr, 9, "a3-b4", 7, 104514},
        {false, -1, nullptr, 7, "e5-d6", 3, 44670},
        {true, 0, nullptr, 11, "c3-b4", 0, 93542},
        {true, 0, KingsOnEight, 11, "e3-d4", 19, 146828},
        {true, 5, nullptr, 9, "d6-e5", -8, 75234},
        {true, 2, nullptr, 9, "h4-g5", 0, 46642},
        {true, 2, KingsOnTen, 9, "c5:e7:g5:i7", -228, 31856},
        {true, 3, nullptr, 11, "g3-f4", -4, 182661},
        {true, 1, nullptr, 11, "c3-d4", 11, 153054},
    };
    for (const TCase& c : cases) {
        // -1: International rules on a 12×12 board.
        auto game = c.Game >= 0 ? CreateStandardGame(c.Game) : MakeGame(StandardGames[2].Rules, 12, 12);
        SCOPED_TRACE((c.Game >= 0 ? GameLabel(c.Game) : "12×12") + " from " + (c.Fen ? c.Fen : "the start") +
                     (c.Learned ? ", learned" : ", hand-set"));
        const TBoardState root = c.Fen ? FenPosition(*game, c.Fen) : game->Position;
        Analysis::TSearchLimits limits;
        limits.Depth = c.Depth;
        limits.TableBytes = size_t{4} << 20;
        Analysis::TSearchOptions options;
        options.Classic = !c.Learned;
        const Analysis::TSearchReport report = Analysis::Analyse(*game, root, limits, {}, options);
        ASSERT_FALSE(report.Line.empty());
        const std::string move = MoveText(*game->Board, report.Line.front()).Str();
        EXPECT_EQ(move, c.Move);
        EXPECT_EQ(report.Score, c.Score);
        EXPECT_EQ(report.Nodes, c.Nodes) << "got {" << c.Learned << ", " << c.Game << ", " << c.Depth << ", \""
                                         << move << "\", " << report.Score << ", " << report.Nodes << "}";
    }
}

// A whole game between two strengths, as "move nodes" pairs.
struct TSelfPlay {
    std::string Transcript;
    int32_t HalfMoves = 0;
    int64_t Nodes = 0;
    TGameResult Result = TGameResult::Unknown;
};

TSelfPlay SelfPlay(int gameIndex, int32_t whiteLevel, int32_t blackLevel, uint64_t seed, int32_t maxHalfMoves)
{
    auto game = CreateStandardGame(gameIndex);
    auto brain = CreateBrain(game.get());
    SeedRandom(seed);
    TSelfPlay played;
    while (played.HalfMoves < maxHalfMoves &&
           (played.Result = GameResult(*game, game->Position)) == TGameResult::Unknown) {
        brain->Level = game->Position[game->Board->SideIndex] == 0 ? whiteLevel : blackLevel;
        TMovePath path;
        EXPECT_TRUE(ChooseMove(*brain, path));
        played.Transcript += MoveText(*game->Board, path).Str() + " " + std::to_string(brain->Nodes) + "\n";
        played.Nodes += brain->Nodes;
        ++played.HalfMoves;
    }
    return played;
}

TEST(Signature, SeededSelfPlay)
{
    struct TCase {
        int Game;
        int32_t HalfMoves;
        TGameResult Result;
        int64_t Nodes;
        uint64_t Hash;
    };
    const TCase cases[] = {
        {0, 57, TGameResult::WhiteWon, 495125, 0x35e60c2b5ac4bb4dull},
        {1, 35, TGameResult::BlackWon, 303894, 0x0378a9067cd8c637ull},
        {2, 107, TGameResult::WhiteWon, 1449961, 0xf43c672d2aff4b0full},
        {3, 129, TGameResult::Draw, 1367951, 0xee676b0e7e4039d8ull},
        {4, 42, TGameResult::BlackWon, 371733, 0xf2c2c530cc73acecull},
        {5, 74, TGameResult::BlackWon, 832457, 0xa28e76b79b35cc34ull},
        {6, 87, TGameResult::WhiteWon, 995078, 0x0139e3ffba7b53bcull},
        {7, 53, TGameResult::WhiteWon, 429189, 0x0097667aca0d8618ull},
    };
    for (const TCase& c : cases) {
        const TSelfPlay played = SelfPlay(c.Game, 2, 1, static_cast<uint64_t>(100 + c.Game), 300);
        THash hash;
        hash.Add(played.Transcript);
        SCOPED_TRACE(GameLabel(c.Game));
        EXPECT_EQ(played.HalfMoves, c.HalfMoves);
        EXPECT_EQ(played.Result, c.Result);
        EXPECT_EQ(played.Nodes, c.Nodes);
        EXPECT_EQ(hash.Get(), c.Hash) << "got 0x" << std::hex << hash.Get() << std::dec << ", the game:\n"
                                      << played.Transcript;
    }
}

}  // namespace
