// Games written as PDN and read back: the same rules, board, positions, move texts and tags.
#include "TestSupport.h"

#include "CliTexts.h"
#include "PdnReader.h"
#include "PdnReplay.h"
#include "PdnWriter.h"
#include "StandardGames.h"

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

struct TPlayed {
    std::unique_ptr<TGame> Game;
    TBoardState Start;
    std::vector<TBoardState> Positions;
    std::vector<TMoveText> Texts;
    std::vector<TMovePath> Paths;
};

// Up to plies legal moves, each picked by a fixed pseudo-random sequence.
TPlayed PlayGame(std::unique_ptr<TGame> game, const TBoardState& start, size_t plies, uint32_t seed)
{
    TPlayed played;
    played.Start = start;
    auto mover = CreateMover(64, game.get());
    TBoardState position = start;
    for (size_t ply = 0; ply < plies; ++ply) {
        mover->Count = 0;
        const int32_t count = GenerateMoves(*mover, position, true);
        if (count == 0)
            break;
        seed = seed * 1664525u + 1013904223u;
        const auto pick = static_cast<size_t>((seed >> 8) % static_cast<uint32_t>(count));
        position = mover->Positions[pick];
        played.Positions.push_back(position);
        played.Texts.push_back(mover->Texts[pick]);
        played.Paths.push_back(mover->Paths[pick]);
    }
    played.Game = std::move(game);
    return played;
}

void ExpectRoundTrip(const TPlayed& played, TGameResult result)
{
    TPdnHeader header;
    header.Event = "Турнир \"Зима\"";
    header.Date = "2026.12.15";
    header.White = "Человек";
    header.Black = "Компьютер, уровень 3 \\ резерв";
    const std::string text = WritePdnGame(*played.Game, played.Start, played.Paths, result, header);
    SCOPED_TRACE(text.substr(0, 600));

    std::vector<TPdnGame> games;
    TMessage error;
    ASSERT_TRUE(ReadPdn(text, games, error)) << CliTexts::MessageText(error);
    ASSERT_EQ(games.size(), 1u);
    TLoadedGame loaded;
    TPdnError replayError;
    ASSERT_TRUE(ReplayPdnGame(games[0], loaded, replayError)) << CliTexts::PdnErrorText(replayError);

    const TGame& game = *loaded.Game;
    EXPECT_EQ(game.Rules(), played.Game->Rules());
    EXPECT_EQ(game.Board->Width, played.Game->Board->Width);
    EXPECT_EQ(game.Board->Height, played.Game->Board->Height);
    EXPECT_EQ(game.Board->A1Color, played.Game->Board->A1Color);
    EXPECT_EQ(game.FreeRows, played.Game->FreeRows);
    EXPECT_EQ(loaded.Start, played.Start);
    ASSERT_EQ(loaded.Texts.size(), played.Texts.size());
    for (size_t ply = 0; ply < played.Texts.size(); ++ply) {
        ASSERT_EQ(loaded.Texts[ply].Str(), played.Texts[ply].Str()) << "half-move " << ply;
        ASSERT_EQ(loaded.Paths[ply], played.Paths[ply]) << "half-move " << ply;
        ASSERT_EQ(loaded.Positions[ply], played.Positions[ply]) << "half-move " << ply;
    }
    EXPECT_EQ(loaded.Header.Event, header.Event);
    EXPECT_EQ(loaded.Header.Date, header.Date);
    EXPECT_EQ(loaded.Header.White, header.White);
    EXPECT_EQ(loaded.Header.Black, header.Black);
    // A game whose side to move is left without a move reads with the result of the board.
    const TBoardState& last = played.Positions.empty() ? played.Start : played.Positions.back();
    const bool stuck = Generate(*played.Game, last, false).Positions.empty();
    EXPECT_EQ(loaded.Result, stuck ? StuckSideResult(*played.Game, last) : result);
}

TEST(PdnRoundTrip, EveryStandardGame)
{
    const TGameResult results[] = {TGameResult::WhiteWon, TGameResult::BlackWon, TGameResult::Draw,
                                   TGameResult::Unknown};
    for (size_t index = 0; index < StandardGames.size(); ++index) {
        SCOPED_TRACE(GameLabel(static_cast<int>(index)));
        auto game = CreateStandardGame(static_cast<int>(index));
        const TBoardState start = game->Position;
        ExpectRoundTrip(PlayGame(std::move(game), start, 120, static_cast<uint32_t>(index + 1)),
                        results[index % 4]);
    }
}

TEST(PdnRoundTrip, CustomRulesOnFiveBySevenWithA1Light)
{
    auto game = MakeGame(RulesFromBits("011010101"), 5, 7, 0, 1);
    const TBoardState start = game->Position;
    ExpectRoundTrip(PlayGame(std::move(game), start, 80, 7), TGameResult::BlackWon);
}

TEST(PdnRoundTrip, SetUpPositionWithBlackToMove)
{
    // Russian, international and English (whose FEN names the colours the other way round).
    const std::pair<size_t, const char*> setups[] = {
        {0, "B:Wa1,c3,e3,Kg5:Bb6,d8,f6,Kh8"},
        {2, "B:Wa1,c3,e3,Kg5,j4:Bb6,d8,f6,Kh10,i9"},
        {3, "B:Wa1,c3,e3,Kg5:Bb6,d8,f6,Kh8"},
    };
    for (const auto& [index, fen] : setups) {
        SCOPED_TRACE(fen);
        auto game = CreateStandardGame(static_cast<int>(index));
        const TBoardState start = FenPosition(*game, fen);
        ExpectRoundTrip(PlayGame(std::move(game), start, 40, 11), TGameResult::Draw);
    }
}

// Squares of column k on a board wide enough to have one are no kings.
TEST(PdnRoundTrip, PiecesOnColumnKOfATwelveByTwelveBoard)
{
    auto game = MakeGame(DefaultRules(), 12, 12, 1, 2);
    const TBoardState start = FenPosition(*game, "W:Wa1,k1,Kk3:Bb12,Kl12");
    ExpectRoundTrip(PlayGame(std::move(game), start, 40, 5), TGameResult::Unknown);
}

// Each capture of a position reads back as itself, whether its text is also a shortened form of
// another's or not.
TEST(PdnRoundTrip, EveryCaptureOfAPosition)
{
    auto game = CreateStandardGame(0);
    const TBoardState start = FenPosition(*game, "W:Wa1:Bb2,b4,d2,d4,f2,f4");
    auto mover = CreateMover(16, game.get());
    const int32_t count = GenerateMoves(*mover, start, true);
    ASSERT_EQ(count, 3);
    for (int32_t i = 0; i < count; ++i) {
        const auto at = static_cast<size_t>(i);
        SCOPED_TRACE(mover->Texts[at].Str());
        TPlayed played;
        played.Game = CreateStandardGame(0);
        played.Start = start;
        played.Positions = {mover->Positions[at]};
        played.Texts = {mover->Texts[at]};
        played.Paths = {mover->Paths[at]};
        ExpectRoundTrip(played, TGameResult::WhiteWon);
    }
}

// A capture whose text passes 99 characters is written whole and reads back as itself: a flying
// king through a lattice of men on 14x14, where 1,380 of the 6,348 captures are that long.
TEST(PdnRoundTrip, CapturesLongerThanAMoveText)
{
    auto game = MakeGame(RulesFromBits("101111100"), 14, 14);
    const TBoardState start = FenPosition(*game, LatticeFen(14));
    const TMoveList moves = Generate(*game, start);
    std::vector<size_t> cut;
    for (size_t i = 0; i < moves.Texts.size(); ++i) {
        if (moves.Texts[i].size() == TMoveText::MaxLength)
            cut.push_back(i);
    }
    ASSERT_EQ(cut.size(), 1380u);
    // The first, the longest and the last of them.
    const auto longest = std::max_element(cut.begin(), cut.end(), [&](size_t a, size_t b) {
        return moves.Paths[a].SquareCount() < moves.Paths[b].SquareCount();
    });
    for (const size_t at : {cut.front(), *longest, cut.back()}) {
        SCOPED_TRACE(moves.Texts[at]);
        TPlayed played;
        played.Game = MakeGame(RulesFromBits("101111100"), 14, 14);
        played.Start = start;
        played.Positions = {moves.Positions[at]};
        played.Texts = {TMoveText{}};
        played.Texts[0].Assign(moves.Texts[at]);
        played.Paths = {moves.Paths[at]};
        ExpectRoundTrip(played, TGameResult::Unknown);
    }
}

TEST(PdnRoundTrip, GameOfMoreThanElevenHundredHalfMoves)
{
    // Two short kings far apart walk back and forth: nothing is ever captured.
    auto game = CreateStandardGame(3);
    const TBoardState start = FenPosition(*game, "W:WKa1:BKh8");
    TPlayed played;
    played.Start = start;
    auto mover = CreateMover(64, game.get());
    TBoardState position = start;
    const char* walk[] = {"a1-b2", "h8-g7", "b2-a1", "g7-h8"};
    for (size_t ply = 0; ply < 1104; ++ply) {
        mover->Count = 0;
        const int32_t count = GenerateMoves(*mover, position, true);
        int32_t pick = 0;
        while (pick < count && mover->Texts[static_cast<size_t>(pick)].View() != walk[ply % 4])
            ++pick;
        ASSERT_LT(pick, count);
        position = mover->Positions[static_cast<size_t>(pick)];
        played.Positions.push_back(position);
        played.Texts.push_back(mover->Texts[static_cast<size_t>(pick)]);
        played.Paths.push_back(mover->Paths[static_cast<size_t>(pick)]);
    }
    played.Game = std::move(game);
    ExpectRoundTrip(played, TGameResult::Draw);
}

// What other programs read: the GameType of the four games PDN knows, numbers and swapped colours
// for English checkers, our own tags for everything else.
TEST(PdnRoundTrip, WritesTheTagsOtherProgramsRead)
{
    TPdnHeader header{"E", "2026.12.15", "Аня", "Боря", {}, {}};
    auto english = CreateStandardGame(3);
    auto move = CreateMover(16, english.get());
    GenerateMoves(*move, english->Position, true);  // a3-b4, which English checkers calls 12-16
    const std::vector<TMovePath> moves = {move->Paths[0]};
    EXPECT_EQ(WritePdnGame(*english, english->Position, moves, TGameResult::WhiteWon, header),
              "[Event \"E\"]\n[Date \"2026.12.15\"]\n[White \"Боря\"]\n[Black \"Аня\"]\n[Result \"0-1\"]\n"
              "[GameType \"21\"]\n\n1. 12-16 0-1\n\n");

    auto custom = MakeGame(DefaultRules(), 6, 6, 1, 2);
    const TBoardState start = FenPosition(*custom, "B:Wa1:Bf6");
    EXPECT_EQ(WritePdnGame(*custom, start, {}, TGameResult::Unknown, header),
              "[Event \"E\"]\n[Date \"2026.12.15\"]\n[White \"Аня\"]\n[Black \"Боря\"]\n[Result \"*\"]\n"
              "[GameType \"25,W,6,6,A0,0\"]\n[SetUp \"1\"]\n[FEN \"B:Wa1:Bf6\"]\n[ZorvinRules \"101111110\"]\n"
              "[ZorvinBoard \"6x6\"]\n[ZorvinA1 \"dark\"]\n[ZorvinFreeRows \"2\"]\n\n*\n\n");

    auto international = CreateStandardGame(2);
    const TBoardState problem = FenPosition(*international, "W:Wa1,Kj10:Bb10");
    EXPECT_NE(WritePdnGame(*international, problem, {}, TGameResult::Unknown, header)
                  .find("[GameType \"20\"]\n[SetUp \"1\"]\n[FEN \"W:WK5,46:B1\"]\n"),
              std::string::npos);

    // The long GameType's last field says a1 is light.
    auto light = MakeGame(DefaultRules(), 5, 7, 0, 1);
    EXPECT_NE(WritePdnGame(*light, light->Position, {}, TGameResult::Unknown, header)
                  .find("[GameType \"25,W,5,7,A0,1\"]\n"),
              std::string::npos);
}

// An opened game saved again keeps its tags, the usual ones in their usual order and the rest
// after them, in the file's colours; only the result and the count of half-moves follow the game
// as it now stands.
TEST(PdnRoundTrip, AnOpenedGameKeepsItsTags)
{
    const struct {
        const char* File;
        const char* Written;
    } cases[] = {
        {"[Round \"3\"] [Annotator \"A\"] [White \"Аня\"] [Black \"Боря\"] [Event \"Cup\"]\n"
         "[Site \"Here\"] [Date \"1950.??.??\"] [Result \"1-0\"] [GameType \"25\"]\n1. c3-d4 1-0\n",
         "[Event \"Cup\"]\n[Site \"Here\"]\n[Date \"1950.??.??\"]\n[Round \"3\"]\n[White \"Аня\"]\n"
         "[Black \"Боря\"]\n[Result \"*\"]\n[Annotator \"A\"]\n[GameType \"25\"]\n\n1. c3-d4 *\n\n"},
        {"[Event \"E\"] [Date \"\"] [Black \"First\"] [White \"Second\"] [Result \"0-1\"] [GameType \"21\"]\n"
         "[PlyCount \"3\"]\n1. 11-15 0-1\n",
         "[Event \"E\"]\n[Date \"\"]\n[White \"Second\"]\n[Black \"First\"]\n[Result \"*\"]\n"
         "[PlyCount \"1\"]\n[GameType \"21\"]\n\n1. 11-15 *\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        std::vector<TPdnGame> games;
        TMessage error;
        ASSERT_TRUE(ReadPdn(c.File, games, error)) << CliTexts::MessageText(error);
        TLoadedGame loaded;
        TPdnError replayError;
        ASSERT_TRUE(ReplayPdnGame(games[0], loaded, replayError)) << CliTexts::PdnErrorText(replayError);
        // As after the file's resignation was taken back and played again.
        EXPECT_EQ(WritePdnGame(*loaded.Game, loaded.Start, loaded.Paths, TGameResult::Unknown, loaded.Header),
                  c.Written);
    }
}

// International results as PDN has them there; every other game writes the usual ones.
TEST(PdnRoundTrip, ResultsAsEachGameScoresThem)
{
    const TPdnHeader header{"E", "2026.12.15", "Аня", "Боря", {}, {}};
    struct TCase {
        TGameResult Result;
        const char* International;
        const char* Russian;
    };
    for (const TCase& c : {TCase{TGameResult::WhiteWon, "2-0", "1-0"}, TCase{TGameResult::BlackWon, "0-2", "0-1"},
                           TCase{TGameResult::Draw, "1-1", "1/2-1/2"}, TCase{TGameResult::Unknown, "*", "*"}}) {
        for (const auto& [index, expected] : {std::pair{2, c.International}, std::pair{0, c.Russian}}) {
            auto game = CreateStandardGame(index);
            const std::string text = WritePdnGame(*game, game->Position, {}, c.Result, header);
            const std::string result(expected);
            EXPECT_NE(text.find("[Result \"" + result + "\"]\n"), std::string::npos) << text;
            EXPECT_NE(text.find("\n" + result + "\n"), std::string::npos) << text;
        }
    }
}

}  // namespace

// Another program's comments and signs stay with their moves: glued or apart, NAGs, line
// comments, one before the first move; those of variations go with them. Saved again they read
// back the same, a long comment wrapped like the moves.
TEST(PdnRoundTrip, CommentsAndSignsStayWithTheirMoves)
{
    const std::string longComment =
        "a long note that runs past the width of one line of the file and has to be wrapped like the moves";
    const std::string file = "[Event \"E\"] [GameType \"25\"]\n{Before  the\ngame} 1. c3-d4?! {a comment\r\n"
                             " over two lines} {and another} d6-c5 $4 (2. d4-e5 {in a variation} f6:d4) "
                             "2. b2-c3 ; to the end } of the line\nf6-g5 !? 3. a3-b4 {" +
                             longComment + "} $1 *\n";
    std::vector<TPdnGame> games;
    TMessage error;
    ASSERT_TRUE(ReadPdn(file, games, error)) << CliTexts::MessageText(error);
    TLoadedGame loaded;
    TPdnError replayError;
    ASSERT_TRUE(ReplayPdnGame(games[0], loaded, replayError)) << CliTexts::PdnErrorText(replayError);
    const std::vector<TPdnMoveNote> expected = {
        {"?!", "a comment over two lines and another"}, {"??", ""}, {"", "to the end ) of the line"},
        {"!?", ""}, {"!", longComment}};
    EXPECT_EQ(loaded.Notes, expected);
    EXPECT_EQ(loaded.Header.Comment, "Before the game");

    const std::string written =
        WritePdnGame(*loaded.Game, loaded.Start, loaded.Paths, TGameResult::Unknown, loaded.Header, loaded.Notes);
    EXPECT_NE(written.find("\n\n{Before the game} 1. c3-d4?! {a comment over two lines and another}"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("1... d6-c5?? 2. b2-c3 {to the end ) of the line}"), std::string::npos) << written;
    EXPECT_NE(written.find("2... f6-g5!? 3. a3-b4! {a long"), std::string::npos) << written;
    ASSERT_TRUE(ReadPdn(written, games, error)) << CliTexts::MessageText(error);
    TLoadedGame again;
    ASSERT_TRUE(ReplayPdnGame(games[0], again, replayError)) << CliTexts::PdnErrorText(replayError);
    EXPECT_EQ(again.Notes, expected);
    EXPECT_EQ(again.Header.Comment, loaded.Header.Comment);
    // Written without notes the moves stand alone, as before.
    EXPECT_EQ(WritePdnGame(*loaded.Game, loaded.Start, loaded.Paths, TGameResult::Unknown, TPdnHeader{})
                  .find('{'),
              std::string::npos);
}
