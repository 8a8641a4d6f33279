// Every game of the PDN files other programs and sites wrote, read where they lie and replayed;
// saved again, each keeps its comments and signs.
#include "CliTexts.h"
#include "PdnReader.h"
#include "PdnSamples.h"
#include "PdnReplay.h"
#include "PdnWriter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

void ExpectNotesKeptWhenSaved(const TLoadedGame& loaded)
{
    const std::string written =
        WritePdnGame(*loaded.Game, loaded.Start, loaded.Paths, loaded.Result, loaded.Header, loaded.Notes);
    std::vector<TPdnGame> games;
    TMessage error;
    ASSERT_TRUE(ReadPdn(written, games, error)) << CliTexts::MessageText(error);
    TLoadedGame again;
    TPdnError replayError;
    ASSERT_TRUE(ReplayPdnGame(games[0], again, replayError)) << CliTexts::PdnErrorText(replayError);
    EXPECT_EQ(again.Notes, loaded.Notes);
    EXPECT_EQ(again.Header.Comment, loaded.Header.Comment);
}

enum class TFailure { Illegal, Ambiguous };

struct TExpectedFailure {
    int32_t MoveNumber;
    const char* MoveText;
    TFailure Kind;
};

struct TSampleFile {
    const char* Path;  // inside the samples folder
    size_t Games;
    // Games (from 1) that stop, with where and why; every other game replays to its end.
    std::map<size_t, TExpectedFailure> Failures;
};

// The Italian games follow rules we express only in part: men there may not capture kings, so a
// move is refused where our men must take one, and one start-end capture stays open.
const std::map<size_t, TExpectedFailure> ItalianFailures = {
    {1, {26, "21-18", TFailure::Illegal}},  {2, {32, "20-16", TFailure::Illegal}},
    {7, {20, "26-21", TFailure::Illegal}},  {8, {20, "5-10", TFailure::Illegal}},
    {12, {31, "14-19", TFailure::Illegal}}, {13, {31, "10-13", TFailure::Illegal}},
    {14, {22, "25-29", TFailure::Illegal}}, {15, {22, "11-6", TFailure::Illegal}},
    {16, {42, "18-22", TFailure::Illegal}}, {17, {33, "21-17", TFailure::Illegal}},
    {23, {18, "32-28", TFailure::Illegal}}, {25, {29, "19-22", TFailure::Illegal}},
    {27, {18, "30-27", TFailure::Illegal}}, {28, {27, "13-17", TFailure::Illegal}},
    {35, {32, "25-29", TFailure::Illegal}}, {37, {29, "20-16", TFailure::Illegal}},
    {41, {28, "14-11", TFailure::Illegal}}, {44, {34, "7-3", TFailure::Illegal}},
    {46, {13, "3x26", TFailure::Ambiguous}}, {47, {27, "10-14", TFailure::Illegal}},
    {50, {22, "12-15", TFailure::Illegal}}, {51, {30, "30-27", TFailure::Illegal}},
};

// The two schildpad games another checker rejects replay here: each has a start-end king capture
// with two routes, and the rest of the game shows which one was played.
const std::vector<TSampleFile> SampleFiles = {
    {"russian/ussr1947.pdn", 153, {}},
    {"english/tinsley-cut.pdn", 413, {}},
    {"english/oca-2.0-sample.pdn", 43, {}},
    {"english/inferno-gayp.pdn", 68, {}},
    {"english/tricks-traps-shots-fen.pdn", 91, {}},
    {"english/border-classics-fen.pdn", 183, {}},
    {"english/11-man-ballots-fen.pdn", 2400, {}},
    {"international/dutch96h.pdn", 13, {}},
    {"international/prof2-sijbrands.pdn", 16, {}},
    {"international/nk2009-ronde01-annotated.pdn", 7, {}},
    {"international/nk2003-amsterdam.pdn", 33, {}},
    {"international/kurnik.pdn", 4, {}},
    {"international/schildpad-10x10ii.pdn", 34, {}},
    {"international/windragon-engine-comments.pdn", 1, {}},
    {"international/pwcp2-fen-problems.pdn", 51, {}},
    {"international/wiersma-2005.pdn", 34, {}},
    {"international/sijbrands-andreiko-1973.pdn", 20, {}},
    {"international/messy-african-blitz-2024.pdn", 48, {}},
    {"international/goedemoed-fen-problems.pdn", 4, {}},
    {"other/brazilian-lidraughts.pdn", 25, {}},
    {"other/italian-assoluto-2005.pdn", 53, ItalianFailures},
};

class PdnSamples : public testing::TestWithParam<TSampleFile> {};

TEST_P(PdnSamples, EveryGameReplaysOrStopsWhereExpected)
{
    const std::filesystem::path folder = PdnSamplesFolder();
    if (folder.empty())
        GTEST_SKIP() << "the PDN samples folder '" ZORVIN_PDN_SAMPLES
                        "' is absent (set ZORVIN_PDN_SAMPLES when configuring to read it)";
    const TSampleFile& sample = GetParam();
    std::string text;
    TMessage error;
    std::vector<TPdnGame> games;
    ASSERT_TRUE(ReadPdnFile((folder / sample.Path).string(), text, error)) << CliTexts::MessageText(error);
    ASSERT_TRUE(ReadPdn(text, games, error)) << CliTexts::MessageText(error);
    ASSERT_EQ(games.size(), sample.Games);

    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        TLoadedGame loaded;
        TPdnError replayError;
        const bool replayed = ReplayPdnGame(games[i], loaded, replayError);
        const auto expected = sample.Failures.find(i + 1);
        if (expected == sample.Failures.end()) {
            EXPECT_TRUE(replayed) << CliTexts::PdnErrorText(replayError);
            EXPECT_EQ(loaded.Texts.size(), games[i].Moves.size());
            if (replayed)
                ExpectNotesKeptWhenSaved(loaded);
            continue;
        }
        ASSERT_FALSE(replayed);
        const TExpectedFailure& failure = expected->second;
        EXPECT_EQ(replayError.MoveNumber, failure.MoveNumber);
        EXPECT_EQ(replayError.MoveText, failure.MoveText);
        EXPECT_EQ(replayError.Reason.Code, failure.Kind == TFailure::Illegal ? TMessageCode::PdnIllegalMove
                                                                             : TMessageCode::PdnAmbiguousMove);
        // It says that the rules are only the closest we have.
        EXPECT_EQ(replayError.PartialRules, TMessageCode::PdnItalianRules);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PdnSamples, testing::ValuesIn(SampleFiles),
                         [](const testing::TestParamInfo<TSampleFile>& info) {
                             std::string name;
                             for (const char* c = info.param.Path; *c != 0 && *c != '.'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
