// A game's verdicts in its file: written as signs and comment commands, saved, opened again and
// read back to the same verdicts; another program's comments kept beside ours.
#include "CliTexts.h"
#include "PdnReader.h"
#include "PdnReplay.h"
#include "PdnWriter.h"
#include "StandardGames.h"
#include "TestSupport.h"
#include "analysis/GameAnalysis.h"
#include "analysis/GameNotes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Analysis;

TEST(GameNotes, ScoresFromTheFilesWhiteSide)
{
    const auto russian = CreateStandardGame(0);
    const auto english = CreateStandardGame(3);  // its file calls our White Black
    struct TCase {
        int32_t Score;
        const char* Russian;
        const char* English;
    };
    for (const TCase& c : {TCase{35, "+0.35", "-0.35"}, TCase{-120, "-1.20", "+1.20"}, TCase{0, "0.00", "0.00"},
                           TCase{7, "+0.07", "-0.07"}, TCase{WinScore - 12, "#12", "#-12"},
                           TCase{-(WinScore - 3), "#-3", "#3"}}) {
        EXPECT_EQ(NoteScoreText(*russian, c.Score), c.Russian);
        EXPECT_EQ(NoteScoreText(*english, c.Score), c.English);
    }
}

// Commands read back: ours, another program's eval in thousandths, and texts that are no score.
TEST(GameNotes, VerdictsFromCommands)
{
    const auto game = CreateStandardGame(0);
    const TBoardState start = game->Position;
    TNoteReader reader(*game);
    const auto after = [&](const std::string& comment) -> std::optional<int32_t> {
        const std::optional<TMoveVerdict> verdict = reader.Verdict(start, {"", comment});
        return verdict ? std::optional<int32_t>(verdict->After) : std::nullopt;
    };
    EXPECT_EQ(after("[%eval +0.35]"), 35);
    EXPECT_EQ(after("text [%eval -0.048][%depth 12]"), -5);
    EXPECT_EQ(after("[%eval 2]"), 200);
    EXPECT_EQ(after("[%eval #-7]"), -(WinScore - 7));
    for (const char* bad : {"no commands", "[%eval ]", "[%eval 1.2.3]", "[%eval +]", "[%eval #x]",
                            "[%eval 99999999999]", "[%eval 0.35", "[%evaluation 1]"})
        EXPECT_FALSE(after(bad)) << bad;

    // A better move that is no move of the position is passed over.
    const std::optional<TMoveVerdict> unknown =
        reader.Verdict(start, {"??", "[%eval -1.00] [%best h2-g3 +0.10]"});
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->BestMove);
    EXPECT_EQ(unknown->Mark, TMark::None);
    const std::optional<TMoveVerdict> known = reader.Verdict(start, {"", "[%eval -1.00] [%best c3-d4 +0.10]"});
    ASSERT_TRUE(known && known->BestMove);
    EXPECT_EQ(MoveText(*game->Board, *known->BestMove).Str(), "c3-d4");
    EXPECT_EQ(known->Best, 10);
    EXPECT_EQ(known->Mark, TMark::Blunder);
}

TEST(GameNotes, AnotherProgramsCommentStaysBesideOurs)
{
    const auto game = CreateStandardGame(0);
    TMoveVerdict verdict = JudgeMove(true, 20, 10, std::nullopt);
    const TPdnMoveNote theirs{"!", "A fine move [%eval -0.048] [%depth 12]"};
    const TPdnMoveNote ours = AnnotatedNote(*game, theirs, verdict);
    EXPECT_EQ(ours.Comment, "[%eval +0.10] A fine move [%depth 12]");
    EXPECT_EQ(ours.Sign, "!");  // theirs: ours gives no sign
    // Analysed again, our old commands and sign give way to the new ones.
    const std::optional<TMovePath> better = Generate(*game, game->Position).Paths.front();
    const TPdnMoveNote again = AnnotatedNote(*game, ours, JudgeMove(true, 20, -100, better));
    EXPECT_EQ(again.Sign, "??");
    EXPECT_EQ(again.Comment, "[%eval -1.00] [%best a3-b4 +0.20] A fine move [%depth 12]");
    EXPECT_EQ(AnnotatedNote(*game, again, verdict).Sign, "");
    EXPECT_EQ(AnnotatedNote(*game, {"?", "[%eval +0.20]"}, verdict).Sign, "");
    EXPECT_EQ(AnnotatedNote(*game, {"?", "who knows"}, verdict).Sign, "?");
    EXPECT_EQ(CommentWithoutCommands(again.Comment), "A fine move [%depth 12]");
}

// An analysed game saved and opened again: the same signs and verdicts, with no new search.
TEST(GameNotes, AnAnalysedGameReadsBackItsVerdicts)
{
    for (const int index : {0, 3}) {
        SCOPED_TRACE(index);
        const auto game = CreateStandardGame(index);
        std::vector<TBoardState> positions = {game->Position};
        std::vector<TMovePath> moves;
        // The first legal move each time: a short game with mistakes enough.
        for (int ply = 0; ply < 10; ++ply) {
            const TMoveList list = Generate(*game, positions.back());
            moves.push_back(list.Paths.back());
            positions.push_back(list.Positions.back());
        }
        TGameAnalysisLimits limits;
        limits.Nodes = 3000;
        limits.TableBytes = size_t{1} << 20;
        const TGameAnalysis analysis = AnalyseGame(*game, positions, moves, limits);
        std::vector<TPdnMoveNote> notes(moves.size());
        for (size_t i = 0; i < moves.size(); ++i)
            notes[i] = AnnotatedNote(*game, notes[i], *analysis.Moves[i]);

        const std::string text = WritePdnGame(*game, positions[0], moves, TGameResult::Unknown, {}, notes);
        std::vector<TPdnGame> games;
        TMessage error;
        ASSERT_TRUE(ReadPdn(text, games, error)) << CliTexts::MessageText(error);
        TLoadedGame loaded;
        TPdnError replayError;
        ASSERT_TRUE(ReplayPdnGame(games[0], loaded, replayError)) << CliTexts::PdnErrorText(replayError);
        ASSERT_EQ(loaded.Notes, notes) << text;
        bool marked = false;
        TNoteReader reader(*loaded.Game);
        for (size_t i = 0; i < moves.size(); ++i) {
            const std::optional<TMoveVerdict> read = reader.Verdict(positions[i], loaded.Notes[i]);
            const TMoveVerdict& verdict = *analysis.Moves[i];
            ASSERT_TRUE(read) << i;
            EXPECT_EQ(read->After, verdict.After) << i;
            EXPECT_EQ(read->BestMove, verdict.BestMove) << i;
            EXPECT_EQ(read->Best, verdict.BestMove ? verdict.Best : verdict.After) << i;
            EXPECT_EQ(read->Mark, verdict.Mark) << i;
            EXPECT_EQ(MarkSign(*read), loaded.Notes[i].Sign) << i;
            marked = marked || read->Mark != TMark::None;
        }
        EXPECT_TRUE(marked) << text;
    }
}

}  // namespace
