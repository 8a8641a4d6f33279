// Reading PDN: small texts for each tag, notation, comment, variation and line end, and each kind
// of bad input with its message.
#include "CliTexts.h"
#include "Fen.h"
#include "PdnReader.h"
#include "PdnReplay.h"
#include "PdnWriter.h"
#include "StandardGames.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TReadCase {
    const char* Name;
    std::string Text;
    size_t Games;                    // games in the text
    std::vector<std::string> Moves;  // our texts of the first game's moves
    std::string Result;              // the first game's result as written
};

const std::vector<TReadCase> ReadCases = {
    {"tags_then_moves",
     "[Event \"E\"]\n[White \"W\"]\n[Black \"B\"]\n[Result \"1-0\"]\n[GameType \"25\"]\n\n"
     "1. c3-d4 f6-g5 2. d4-e5 d6:f4 3. g3:e5 1-0\n",
     1, {"c3-d4", "f6-g5", "d4-e5", "d6:f4", "g3:e5"}, "1-0"},
    {"crlf_and_mixed_line_ends", "[Result \"*\"]\r\n[GameType \"25\"]\r\n\r\n1. c3-d4\r\nf6-g5\n2. d4-e5 *\r\n", 1,
     {"c3-d4", "f6-g5", "d4-e5"}, "*"},
    {"lone_carriage_returns", "[GameType \"25\"]\r1. c3-d4 f6-g5\r*", 1, {"c3-d4", "f6-g5"}, "*"},
    {"comments_of_both_kinds",
     "{before} 1. c3-d4 {a { brace ; inside} f6-g5 ; to the end of the line 2. b2-c3\n2. d4-e5 *", 1,
     {"c3-d4", "f6-g5", "d4-e5"}, "*"},
    {"nested_variations_and_nags",
     "1. c3-d4 $1 f6-g5 (1... f6-e5 2. d4:f6 (2. b2-c3 {x} (2. a3-b4)) g7:e5) 2. d4-e5! d6:f4?! *", 1,
     {"c3-d4", "f6-g5", "d4-e5", "d6:f4"}, "*"},
    {"move_numbers_glued_dangling_and_black",
     "1.c3-d4 1... f6-g5 2.\nd4-e5 2... d6:f4 3. ... *", 1, {"c3-d4", "f6-g5", "d4-e5", "d6:f4"}, "*"},
    {"capture_start_end", "[FEN \"W:Wc3:Bd4,d6,f6\"]\n1. c3:c7 *", 1, {"c3:e5:c7"}, "*"},
    {"capture_full_path", "[FEN \"W:Wc3:Bd4,d6,f6\"]\n1. c3:e5:g7 *", 1, {"c3:e5:g7"}, "*"},
    {"x_written_on_a_plain_move", "1. c3xd4 f6xg5 *", 1, {"c3-d4", "f6-g5"}, "*"},
    {"capture_written_with_a_dash", "[FEN \"W:Wc3:Bd4,h8\"] 1. c3-e5 *", 1, {"c3:e5"}, "*"},
    {"international_numbers_and_zero_padding",
     "[GameType \"20\"]\n1. 33-29 17-21 2. 39-33 21-26 3. 44-39 11-17 4. 50-44  06-11 *", 1,
     {"f4-g5", "c7-b6", "g3-f4", "b6-a5", "h2-g3", "b8-c7", "i1-h2", "a9-b8"}, "*"},
    {"padding_inside_a_move", "[GameType \"20\"]\n1. 32- 28 *", 1, {"d4-e5"}, "*"},
    {"english_numbers", "[GameType \"21\"]\n1. 11-15 23-19 2. 8-11 22-17 *", 1,
     {"c3-d4", "d6-c5", "b2-c3", "f6-g5"}, "*"},
    {"result_glued_to_the_next_tag", "1. c3-d4 0-1[Event \"second\"]\n1. c3-b4 *", 2, {"c3-d4"}, "0-1"},
    {"no_terminator_before_the_next_game", "[Event \"a\"]\n1. c3-d4\n\n[Event \"b\"]\n1. c3-b4 *", 2,
     {"c3-d4"}, "*"},
    {"tags_only_game_between_games", "[Event \"a\"] *\n[Event \"b\"]\n[Result \"1-0\"]\n\n[Event \"c\"] 1. a3-b4 *",
     3, {}, "*"},
    {"tags_and_moves_on_one_line", "[GameType \"25\"] [Result \"1/2-1/2\"] 1. c3-d4 1/2-1/2", 1, {"c3-d4"}, "1/2-1/2"},
    {"result_tag_stands_for_a_star", "[Result \"2-0\"]\n[GameType \"20\"]\n1. 32-28 *", 1, {"d4-e5"}, "2-0"},
    {"missing_result", "1. c3-d4", 1, {"c3-d4"}, "*"},
    {"literal_backslash_r_after_tags", "[Event \"e\"]\\r\n[GameType \"25\"]\\r\n1. c3-d4 *\\r", 1, {"c3-d4"}, "*"},
    {"damaged_tags",
     "[Type de jeu \"20\"]\n[&#x00c9;v&#x00e9;nement \"x\"]\n[Broken \"no end\n[NoValue]\n1. 33-29 *", 1,
     {"f4-g5"}, "*"},
    {"byte_order_mark", "\xEF\xBB\xBF[GameType \"25\"] 1. c3-d4 *", 1, {"c3-d4"}, "*"},
    {"lone_dash_ends_a_game_of_unknown_result",
     "[Event \"a\"]\n1. c3-d4 f6-g5 -\n[Event \"b\"]\n[Result \"-\"]\n1. c3-b4 -\n", 2, {"c3-d4", "f6-g5"}, "*"},
    {"padded_move_before_a_lone_dash", "[GameType \"20\"]\n1. 32- 28 -", 1, {"d4-e5"}, "*"},
    {"unknown_game_type_inferred_from_the_notation", "[Gametype \"100\"]\n1. 33-29 17-21 *", 1,
     {"f4-g5", "c7-b6"}, "*"},
    {"tag_names_in_any_case", "[gametype \"21\"] [RESULT \"1-0\"]\n1. 11-15 *", 1, {"c3-d4"}, "1-0"},
    {"result_with_a_colon", "[GameType \"20\"]\n1. 32-28 2:0", 1, {"d4-e5"}, "2-0"},
    {"result_tag_with_a_colon", "[Result \"0:2\"]\n[GameType \"20\"]\n1. 32-28 *", 1, {"d4-e5"}, "0-2"},
    {"moves_without_separators", "1. c3d4 f6g5 2. d4e5 *", 1, {"c3-d4", "f6-g5", "d4-e5"}, "*"},
    {"capture_without_separators", "[FEN \"W:Wc3:Bd4,d6,f6\"]\n1. c3e5g7 *", 1, {"c3:e5:g7"}, "*"},
};

class PdnReading : public testing::TestWithParam<TReadCase> {};

TEST_P(PdnReading, GivesTheGamesMovesAndResult)
{
    const TReadCase& sample = GetParam();
    std::vector<TPdnGame> games;
    TMessage error;
    ASSERT_TRUE(ReadPdn(sample.Text, games, error)) << CliTexts::MessageText(error);
    ASSERT_EQ(games.size(), sample.Games);
    TLoadedGame loaded;
    TPdnError replayError;
    ASSERT_TRUE(ReplayPdnGame(games[0], loaded, replayError)) << CliTexts::PdnErrorText(replayError);
    std::vector<std::string> texts;
    for (const TMoveText& text : loaded.Texts)
        texts.push_back(text.Str());
    EXPECT_EQ(texts, sample.Moves);
    EXPECT_EQ(loaded.ResultText, sample.Result);
    for (size_t i = 1; i < games.size(); ++i)
        EXPECT_TRUE(ReplayPdnGame(games[i], loaded, replayError)) << CliTexts::PdnErrorText(replayError);
}

INSTANTIATE_TEST_SUITE_P(Texts, PdnReading, testing::ValuesIn(ReadCases),
                         [](const testing::TestParamInfo<TReadCase>& info) { return info.param.Name; });

// The first game of text replayed; a text that does not read or replay fails the test.
TLoadedGame ReplayedFirstGame(const std::string& text)
{
    std::vector<TPdnGame> games;
    TMessage error;
    TLoadedGame loaded;
    TPdnError replayError;
    if (!ReadPdn(text, games, error))
        ADD_FAILURE() << CliTexts::MessageText(error);
    else if (!ReplayPdnGame(games.front(), loaded, replayError))
        ADD_FAILURE() << CliTexts::PdnErrorText(replayError);
    return loaded;
}

// The move a written text stands for. Short kings: two routes round the same four men end on the
// starting square with the same position, and the written middle squares keep the route played.
// White man a1 among six black men: two long routes and a short one end on a5, and the short
// one's full text is also a shortened form of both long ones.
TEST(PdnReading, WrittenTextGivesTheMovePlayed)
{
    const std::string shortKings = "[ZorvinRules \"101101110\"] [FEN \"W:WKh4:Be3,e5,g3,g5\"]\n1. ";
    const std::string sixMen = "[GameType \"25\"] [FEN \"W:Wa1:Bb2,b4,d2,d4,f2,f4\"]\n1. ";
    const struct {
        const std::string& Tags;
        const char* Written;
        const char* Text;
    } cases[] = {
        {shortKings, "h4:f2:d4:f6:h4", "h4:f2:d4:f6:h4"},
        {shortKings, "h4:f6:d4:f2:h4", "h4:f6:d4:f2:h4"},
        {shortKings, "h4xh4", "h4:f2:d4:f6:h4"},
        {sixMen, "a1:c3:e1:g3:e5:c3:a5", "a1:c3:e1:g3:e5:c3:a5"},
        {sixMen, "a1:c3:e5:g3:e1:c3:a5", "a1:c3:e5:g3:e1:c3:a5"},
        {sixMen, "a1:c3:a5", "a1:c3:a5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Written);
        const TLoadedGame loaded = ReplayedFirstGame(c.Tags + c.Written + " *");
        ASSERT_EQ(loaded.Texts.size(), 1u);
        EXPECT_EQ(loaded.Texts[0].Str(), c.Text);
    }
}

// A capture of more pieces than a text of 99 characters can name, written in full by another
// program, is the move with those squares: the match goes by the move's path.
TEST(PdnReading, CaptureLongerThanOurTextReplaysByItsSquares)
{
    TGameRules rules;
    rules.TakeBiggest = 1;
    auto game = CreateGame(CreateBoard(14, 14, 1), rules, 2, 0);
    TBoardState start;
    start[NotationToSquare(*game->Board, "a1")] = game->WhiteMan;
    for (int32_t row = 1; row < 14; row += 2) {
        for (int32_t column = 1; column < 14; column += 2)
            start[PosToSquare(*game->Board, {column, row})] = game->BlackMan;
    }
    auto mover = CreateMover(1024, game.get());
    const int32_t count = GenerateMoves(*mover, start, true);
    int32_t cut = 0;
    while (cut < count && mover->Texts[size_t(cut)].Length < TMoveText::MaxLength)
        ++cut;
    ASSERT_LT(cut, count);
    const TMovePath& path = mover->Paths[size_t(cut)];
    std::string written;
    for (int32_t i = 0; i < path.SquareCount(); ++i) {
        if (i > 0)
            written += ':';
        written += game->Board->SquareNames[size_t(path.Square(i))].View();
    }
    ASSERT_GT(written.size(), 99u);

    std::string text = WritePdnGame(*game, start, {}, TGameResult::Unknown, TPdnHeader{});
    text.insert(text.rfind('*'), "1. " + written + " ");
    const TLoadedGame loaded = ReplayedFirstGame(text);
    ASSERT_EQ(loaded.Paths.size(), 1u);
    EXPECT_EQ(loaded.Paths[0], path);
    EXPECT_EQ(loaded.Positions[0], mover->Positions[size_t(cut)]);
    EXPECT_EQ(loaded.Texts[0].View(), mover->Texts[size_t(cut)].View());
}

// Every way a result is written, as terminator or tag, gives the same result; an international
// file scores 2-0, 1-1 and 0-2.
TEST(PdnReading, ResultsInEveryForm)
{
    const std::pair<const char*, TGameResult> results[] = {
        {"1-0", TGameResult::WhiteWon},  {"2-0", TGameResult::WhiteWon}, {"2:0", TGameResult::WhiteWon},
        {"0-1", TGameResult::BlackWon},  {"0-2", TGameResult::BlackWon}, {"0:2", TGameResult::BlackWon},
        {"1/2-1/2", TGameResult::Draw},  {"1-1", TGameResult::Draw},     {"1:1", TGameResult::Draw},
        {"*", TGameResult::Unknown},     {"-", TGameResult::Unknown},
    };
    for (const auto& [written, result] : results) {
        SCOPED_TRACE(written);
        for (const std::string& text : {"[GameType \"20\"]\n1. 32-28 " + std::string(written),
                                        "[Result \"" + std::string(written) + "\"]\n[GameType \"20\"]\n1. 32-28 *"}) {
            const TLoadedGame loaded = ReplayedFirstGame(text);
            EXPECT_EQ(loaded.Result, result);
            EXPECT_EQ(loaded.Texts.size(), 1u);
        }
    }
}

// A last position whose side to move has no move decides the game: that result stands, written
// as the file's game writes it, and a result the file gives otherwise is noted. Under giveaway the
// side without a move wins; English files name the first mover Black.
TEST(PdnReading, ALastPositionWithoutAMoveDecidesTheResult)
{
    auto english = CreateStandardGame(3);
    const TBoardState englishStart = FenPosition(*english, "W:Wc3:Bd4");
    auto capture = CreateMover(16, english.get());
    ASSERT_EQ(GenerateMoves(*capture, englishStart, true), 1);
    // Black won, says the file: "1-0" for its White tag, the side that moves second.
    const std::string englishText =
        WritePdnGame(*english, englishStart, {capture->Paths[0]}, TGameResult::BlackWon, TPdnHeader{});
    // The side without a move and the winner, "0" White and "1" Black, and the file's result.
    const auto noted = [](const char* stuck, const char* winner, const char* written) {
        return std::vector<TMessage>{{TMessageCode::PdnResultOnBoard, {stuck, winner, written}}};
    };
    const struct {
        std::string Text;
        TGameResult Result;
        const char* ResultText;
        std::vector<TMessage> Notices;
    } cases[] = {
        {"[FEN \"W:Wc3:Bd4\"]\n[Result \"0-1\"]\n1. c3:e5 0-1", TGameResult::WhiteWon, "1-0",
         noted("1", "0", "0-1")},
        {"[FEN \"W:Wc3:Bd4\"]\n1. c3:e5 1/2-1/2", TGameResult::WhiteWon, "1-0",
         noted("1", "0", "1/2-1/2")},
        {"[FEN \"W:Wc3:Bd4\"]\n1. c3:e5 1-0", TGameResult::WhiteWon, "1-0", {}},
        {"[FEN \"W:Wc3:Bd4\"]\n1. c3:e5 *", TGameResult::WhiteWon, "1-0", {}},
        {"[ZorvinRules \"101111100\"]\n[FEN \"W:Wc3:Bd4\"]\n1. c3:e5 1-0", TGameResult::BlackWon, "0-1",
         noted("1", "1", "1-0")},
        {englishText, TGameResult::WhiteWon, "0-1", noted("1", "0", "1-0")},
        // Moves left: the file's word stands.
        {"[FEN \"W:Wc3:Bd4,h8\"]\n1. c3:e5 0-1", TGameResult::BlackWon, "0-1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const TLoadedGame loaded = ReplayedFirstGame(c.Text);
        EXPECT_EQ(loaded.Result, c.Result);
        EXPECT_EQ(loaded.ResultText, c.ResultText);
        EXPECT_EQ(loaded.Notices, c.Notices);
    }
}

// The header in the board's colours, read with or without replaying the game, keeps every tag
// the writer does not write from the game itself, in the file's order.
TEST(PdnReading, TheHeaderKeepsEveryOtherTag)
{
    std::vector<TPdnGame> games;
    TMessage error;
    ASSERT_TRUE(ReadPdn("[Event \"Cup\"] [Site \"Here\"] [Date \"1950.??.??\"] [Round \"3\"] [Black \"First\"]\n"
                        "[White \"Second\"] [Result \"1-0\"] [GameType \"21\"] [Annotator \"A\"] [PlyCount \"1\"]\n"
                        "1. 11-15 *",
                        games, error));
    TLoadedGame loaded;
    TPdnError replayError;
    ASSERT_TRUE(ReplayPdnGame(games[0], loaded, replayError)) << CliTexts::PdnErrorText(replayError);
    for (const TPdnHeader& header : {loaded.Header, ReadPdnHeader(games[0])}) {
        EXPECT_EQ(header.Event, "Cup");
        EXPECT_EQ(header.Date, "1950.??.??");
        EXPECT_EQ(header.White, "First");
        EXPECT_EQ(header.Black, "Second");
        std::vector<std::string> others;
        for (const TPdnTag& tag : header.Others)
            others.push_back(tag.Name + "=" + tag.Value);
        EXPECT_EQ(others, (std::vector<std::string>{"Site=Here", "Round=3", "Annotator=A", "PlyCount=1"}));
    }
}

// A GameType we do not know counts as none, long form and all: the game comes from the notation,
// and a notice says the tag was passed over.
TEST(PdnReading, UnknownGameTypeIsPassedOverWithANotice)
{
    struct TCase {
        const char* Tag;
        std::vector<TMessage> Notices;
    };
    const TCase cases[] = {
        {"[Gametype \"100\"]", {{TMessageCode::PdnUnknownGameType, {"100"}}}},
        {"[GameType \"100,W,8,8,A0,0\"]", {{TMessageCode::PdnUnknownGameType, {"100,W,8,8,A0,0"}}}},
        {"[GameType \"20\"]", {}},
        {"", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        const TLoadedGame loaded = ReplayedFirstGame(std::string(c.Tag) + "\n1. 33-29 *");
        ASSERT_TRUE(loaded.Game);
        EXPECT_EQ(loaded.Game->Board->Width, 10);
        EXPECT_EQ(loaded.Notices, c.Notices);
    }
}

// The last field of the long GameType is 1 when the bottom-left square is no playing square; the
// Italian game, light there by its nature, is played on our board in a mirror.
TEST(PdnReading, InvertFlagGivesTheColourOfA1)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"25,W,7,8,A0,1", 0}, {"25,W,7,8,A0,0", 1}, {"25,W,7,8,A0", 1}, {"22,W,7,8,N2,1", 1}, {"22,W,7,8,N2,0", 0},
    };
    for (const auto& [gameType, a1Color] : cases) {
        SCOPED_TRACE(gameType);
        const TLoadedGame loaded = ReplayedFirstGame("[GameType \"" + std::string(gameType) + "\"] *");
        ASSERT_TRUE(loaded.Game);
        EXPECT_EQ(loaded.Game->Board->A1Color, a1Color);
    }
}

// A file cut inside a tag spoils the game the tag belongs to and no other.
TEST(PdnReading, FileCutInsideATagSpoilsThatGame)
{
    std::vector<TPdnGame> games;
    TMessage error;
    ASSERT_TRUE(ReadPdn("[Event \"a\"]\n1. c3-d4 *\n[Event \"b\"]\n[Black \"М", games, error));
    ASSERT_EQ(games.size(), 2u);
    TLoadedGame loaded;
    TPdnError replayError;
    EXPECT_TRUE(ReplayPdnGame(games[0], loaded, replayError)) << CliTexts::PdnErrorText(replayError);
    EXPECT_FALSE(ReplayPdnGame(games[1], loaded, replayError));
    EXPECT_EQ(replayError.Reason, TMessage(TMessageCode::PdnCutInTag));
}

// A tag whose closing quote is missing ends at its line end, whichever: the value keeps no CR, so
// that it is written back and read again the same, and the next tag is read.
TEST(PdnReading, UnclosedTagValueEndsAtItsLineEnd)
{
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(lineEnd)));
        const std::string text = std::string("[Event \"Cup") + lineEnd + "[White \"Ann\"]" + lineEnd + "1. c3-d4 *";
        std::vector<TPdnGame> games;
        TMessage error;
        ASSERT_TRUE(ReadPdn(text, games, error)) << CliTexts::MessageText(error);
        ASSERT_EQ(games.size(), 1u);
        ASSERT_NE(games[0].Tag("Event"), nullptr);
        EXPECT_EQ(*games[0].Tag("Event"), "Cup");
        ASSERT_NE(games[0].Tag("White"), nullptr);
        EXPECT_EQ(*games[0].Tag("White"), "Ann");
    }
}

// English checkers calls the first mover Black: names, position and result all swap.
TEST(PdnReading, EnglishColoursMapToOurs)
{
    std::vector<TPdnGame> games;
    TMessage error;
    ASSERT_TRUE(ReadPdn("[GameType \"21\"] [Black \"First\"] [White \"Second\"] [Result \"0-1\"]\n"
                        "[FEN \"B:WK32,5:B1\"] 1. 1-6 *",
                        games, error));
    TLoadedGame loaded;
    TPdnError replayError;
    ASSERT_TRUE(ReplayPdnGame(games[0], loaded, replayError)) << CliTexts::PdnErrorText(replayError);
    EXPECT_EQ(loaded.Header.White, "First");
    EXPECT_EQ(loaded.Header.Black, "Second");
    EXPECT_EQ(loaded.Result, TGameResult::WhiteWon);
    EXPECT_EQ(WriteFen(*loaded.Game, loaded.Start), "W:Wg1:Bh2,Kb8");
    ASSERT_EQ(loaded.Texts.size(), 1u);
    EXPECT_EQ(loaded.Texts[0].Str(), "g1-f2");
}

// A start-end capture with two routes: the next move shows which pieces went, and without one the
// move is reported.
TEST(PdnReading, OpenCaptureRouteIsSettledByTheRestOrReported)
{
    const std::string game = "[ZorvinRules \"100101110\"] [FEN \"W:We3:Bd4,f4,d6,f6,h8\"]\n1. e3:e7 ";
    struct TCase {
        const char* Rest;
        const char* Text;  // empty when the move is reported
    };
    for (const TCase& c : {TCase{"f6-g5 *", "e3:c5:e7"}, TCase{"d6-c5 *", "e3:g5:e7"}, TCase{"*", ""}}) {
        SCOPED_TRACE(c.Rest);
        std::vector<TPdnGame> games;
        TMessage error;
        ASSERT_TRUE(ReadPdn(game + c.Rest, games, error));
        TLoadedGame loaded;
        TPdnError replayError;
        const bool replayed = ReplayPdnGame(games[0], loaded, replayError);
        if (*c.Text == 0) {
            ASSERT_FALSE(replayed);
            EXPECT_EQ(replayError.MoveText, "e3:e7");
            EXPECT_EQ(replayError.Reason, TMessage(TMessageCode::PdnAmbiguousMove));
        } else {
            ASSERT_TRUE(replayed) << CliTexts::PdnErrorText(replayError);
            EXPECT_EQ(loaded.Texts[0].Str(), c.Text);
        }
    }
}

struct TBadCase {
    const char* Name;
    std::string Text;
    std::string Message;  // what the reader or the replay says, in the command line's words
};

const std::vector<TBadCase> BadCases = {
    {"empty", "", "В файле нет ни одной партии."},
    {"blank_and_comments_only", "  \r\n{just a comment}\n; and a line\n", "В файле нет ни одной партии."},
    {"binary", std::string("PK\x03\x04\0\0\x14\x00", 8), "Файл не текстовый: это не файл партий PDN."},
    {"several_megabytes", std::string(MaxPdnTextSize + 1, ' '), "Файл больше 2 МБ: это не файл партий PDN."},
    {"game_type_not_a_number", "[GameType \"abc\"] *", "Неверное значение тега GameType: «abc»."},
    {"game_type_invert_flag", "[GameType \"25,W,7,8,A0,2\"] *", "Неверное значение тега GameType: «25,W,7,8,A0,2»."},
    {"board_too_big", "[GameType \"20,W,16,16,N1,0\"] *",
     "Неправильные параметры при создании доски: ширина=16 высота=16."},
    {"own_rules_tag", "[ZorvinRules \"10\"] *", "Неверное значение тега ZorvinRules: «10»."},
    {"own_board_tag", "[ZorvinBoard \"8 by 8\"] *", "Неверное значение тега ZorvinBoard: «8 by 8»."},
    {"own_board_too_small", "[ZorvinBoard \"3x8\"] *", "Неправильные параметры при создании доски: ширина=3 высота=8."},
    {"own_a1_tag", "[ZorvinA1 \"grey\"] *", "Неверное значение тега ZorvinA1: «grey»."},
    {"own_free_rows_tag", "[ZorvinFreeRows \"-1\"] *", "Неверное значение тега ZorvinFreeRows: «-1»."},
    {"fen_without_fields", "[FEN \"hello\"] *", "Неверная позиция FEN «hello»: нужны три части через двоеточие."},
    {"fen_bad_side", "[FEN \"X:Wc3:Bd4\"] *",
     "Неверная позиция FEN «X:Wc3:Bd4»: первой должна стоять сторона хода, W или B."},
    {"fen_bad_square", "[FEN \"W:Wz9:B\"] *", "Неверная позиция FEN «W:Wz9:B»: неверное поле «z9»."},
    {"fen_light_square", "[FEN \"W:Wa2:B\"] *", "Неверная позиция FEN «W:Wa2:B»: неверное поле «a2»."},
    {"fen_square_twice", "[FEN \"W:Wc3:Bc3\"] *", "Неверная позиция FEN «W:Wc3:Bc3»: поле «c3» занято дважды."},
    {"fen_number_off_the_board", "[GameType \"21\"] [FEN \"W:W33:B1\"] *",
     "Неверная позиция FEN «W:W33:B1»: неверное поле «33»."},
    {"illegal_move", "1. c3-d4 d6-e5 2. c3-b4 *", "Ход 2 «c3-b4»: такого хода нет в этой позиции."},
    {"illegal_move_after_black_starts", "[FEN \"B:Wc3:Bf6\"] 1... f6-e5 2. c3-b4 3. b4-a5 e5-d4 *",
     "Ход 2 «b4-a5»: такого хода нет в этой позиции."},
    {"move_after_the_game_is_over", "[FEN \"W:Wc3:Bd4\"] 1. c3:e5 d6-c5 *",
     "Ход 1 «d6-c5»: такого хода нет в этой позиции."},
    {"not_a_move", "1. c3-d4 hello *", "Ход 1 «hello»: запись хода не распознана."},
    {"square_off_the_board", "1. c3-d4 z9-y8 *", "Ход 1 «z9-y8»: запись хода не распознана."},
    {"one_square_only", "1. c3 *", "Ход 1 «c3»: запись хода не распознана."},
    {"cut_inside_a_tag_value", "[Event \"x\"]\n[Black \"М", "Файл обрывается внутри тега."},
    {"cut_before_a_closing_bracket", "[Black \"М\"", "Файл обрывается внутри тега."},
    {"cut_inside_a_tag_name", "[Event \"x\"]\n[Bla", "Файл обрывается внутри тега."},
};

class PdnBadInput : public testing::TestWithParam<TBadCase> {};

TEST_P(PdnBadInput, GivesOneClearMessage)
{
    const TBadCase& bad = GetParam();
    std::vector<TPdnGame> games;
    TMessage error;
    if (!ReadPdn(bad.Text, games, error)) {
        EXPECT_EQ(CliTexts::MessageText(error), bad.Message);
        EXPECT_TRUE(games.empty());
        return;
    }
    ASSERT_EQ(games.size(), 1u);
    TLoadedGame loaded;
    TPdnError replayError;
    ASSERT_FALSE(ReplayPdnGame(games[0], loaded, replayError));
    EXPECT_EQ(CliTexts::PdnErrorText(replayError), bad.Message);
}

INSTANTIATE_TEST_SUITE_P(Texts, PdnBadInput, testing::ValuesIn(BadCases),
                         [](const testing::TestParamInfo<TBadCase>& info) { return info.param.Name; });

TEST(PdnBadInput, DeeplyNestedVariationsCostNoStack)
{
    const size_t depth = 500000;
    const std::string text = "1. c3-d4 " + std::string(depth, '(') + "1... f6-g5" + std::string(depth, ')') + " *";
    std::vector<TPdnGame> games;
    TMessage error;
    ASSERT_TRUE(ReadPdn(text, games, error)) << CliTexts::MessageText(error);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].Moves, std::vector<std::string>{"c3-d4"});
}

// Tags near the size limit, one a line, all on one line, or without values: each is looked at once,
// so the text reads in a single pass.
TEST(PdnBadInput, ManyTagsReadInOnePass)
{
    const size_t count = 140000;
    std::string perLine;
    std::string oneLine;
    std::string valueless;
    for (size_t i = 0; i < count; ++i) {
        const std::string tag = "[T" + std::to_string(i);
        perLine.append(tag).append(" \"x\"]\n");
        oneLine.append(tag).append(" \"x\"]");
        valueless.append(tag).append("]\n");
    }
    for (const std::string* text : {&perLine, &oneLine, &valueless}) {
        std::vector<TPdnGame> games;
        TMessage error;
        ASSERT_LE(text->size(), MaxPdnTextSize);
        ASSERT_TRUE(ReadPdn(*text + "\n1. c3-d4 *", games, error)) << CliTexts::MessageText(error);
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].Tags.size(), text == &valueless ? 0u : count);
        EXPECT_EQ(games[0].Moves, std::vector<std::string>{"c3-d4"});
    }
}

TEST(PdnBadInput, UnreadableFile)
{
    std::string text;
    TMessage error;
    EXPECT_FALSE(ReadPdnFile("/nonexistent/games.pdn", text, error));
    EXPECT_EQ(CliTexts::MessageText(error), "Не удалось прочитать файл «/nonexistent/games.pdn».");
    EXPECT_FALSE(ReadPdnFile("/", text, error));
    EXPECT_EQ(CliTexts::MessageText(error), "Не удалось прочитать файл «/».");
}

}  // namespace
