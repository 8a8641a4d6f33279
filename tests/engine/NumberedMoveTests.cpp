// Moves in square numbers: games as their players wrote them, read where the files lie.
#include "NumberedMoves.h"
#include "CliTexts.h"
#include "PdnReader.h"
#include "PdnSamples.h"
#include "PdnReplay.h"
#include "StandardGames.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int International = 2;
constexpr int American = 3;

// International players write a capture by its ends ("34x1"), English ones every landing
// ("24x15x6"); both files write each quiet move with "-".
class NumberedRecords : public testing::TestWithParam<const char*> {};

TEST_P(NumberedRecords, EveryGameIsWrittenAsItsFileWritesIt)
{
    const std::filesystem::path folder = PdnSamplesFolder();
    if (folder.empty())
        GTEST_SKIP() << "the PDN samples folder '" ZORVIN_PDN_SAMPLES "' is absent";
    std::string text;
    TMessage error;
    std::vector<TPdnGame> games;
    ASSERT_TRUE(ReadPdnFile((folder / GetParam()).string(), text, error)) << CliTexts::MessageText(error);
    ASSERT_TRUE(ReadPdn(text, games, error)) << CliTexts::MessageText(error);
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        TLoadedGame loaded;
        TPdnError replayError;
        ASSERT_TRUE(ReplayPdnGame(games[i], loaded, replayError)) << CliTexts::PdnErrorText(replayError);
        const TPdnNotation* numbering = PlayersNumbering(*loaded.Game);
        ASSERT_NE(numbering, nullptr);
        EXPECT_EQ(NumberedMoveTexts(*loaded.Game, *numbering, loaded.Start, loaded.Paths), games[i].Moves);
        // Each move alone, as the move record writes a move just played.
        for (size_t move = 0; move < loaded.Paths.size() && move < games[i].Moves.size(); ++move) {
            const TBoardState& before = move == 0 ? loaded.Start : loaded.Positions[move - 1];
            EXPECT_EQ(NumberedMoveText(*loaded.Game, *numbering, before, loaded.Paths[move]), games[i].Moves[move]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, NumberedRecords,
                         testing::Values("international/sijbrands-andreiko-1973.pdn",
                                         "english/oca-2.0-sample.pdn"));

TEST(NumberedMoves, OnlyInternationalAndEnglishCheckersAreNumbered)
{
    for (int index = 0; index < StandardGameCount; ++index) {
        SCOPED_TRACE(index);
        const auto game = CreateStandardGame(index);
        EXPECT_EQ(PlayersNumbering(*game) != nullptr, index == International || index == American);
    }
    // The international rules on another board are numbered by no one.
    const auto international = CreateStandardGame(International);
    EXPECT_EQ(PlayersNumbering(*MakeGame(international->Rules(), 8, 8, 1, 2)), nullptr);
}

TEST(NumberedMoves, CapturesWithTheSameEndsNameTheirRoutes)
{
    const auto game = CreateStandardGame(International);
    const TPdnNotation& numbering = *PlayersNumbering(*game);
    // From 47 (c1) round a diamond of men and back, either way.
    const TBoardState position = FenPosition(*game, "W:Wc1:Bb2,d2,b4,d4");
    const TMoveList moves = Generate(*game, position);
    ASSERT_EQ(moves.Paths.size(), 2u);
    std::vector<std::string> texts;
    for (const TMovePath& path : moves.Paths) {
        for (const std::string& text : NumberedMoveTexts(*game, numbering, position, {path}))
            texts.push_back(text);
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"47x36x27x38x47", "47x38x27x36x47"}));
    EXPECT_EQ(NumberedMoveText(*game, numbering, position, moves.Paths[0]),
              NumberedMoveTexts(*game, numbering, position, {moves.Paths[0]}).front());
    // A line stops before a move that cannot be played where it stands.
    EXPECT_TRUE(NumberedMoveTexts(*game, numbering, game->Position, {moves.Paths[0]}).empty());
}

}  // namespace
