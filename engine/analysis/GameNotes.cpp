// A game's verdicts written into its notes, and read back from them.
#include "GameNotes.h"

#include "Movers.h"
#include "PdnVariants.h"
#include "PdnWriter.h"
#include "Search.h"

#include <cstdio>
#include <cstdlib>

namespace Analysis {

namespace {

// Turns move verdicts into the sign and bracketed commands of a PDN note, and such commands back
// into verdicts. Writing goes from AnnotatedNote through NoteScoreText; reading goes from
// TNoteReader::Verdict through CommandArgument and ParseScore to JudgeMove, which grades the move
// again from the scores rather than from the written sign. Scores cross between our view and the
// file's through FileView in both directions. A best move is kept as text and found again among
// the legal moves of the position before it.
constexpr std::string_view EvalCommand = "eval";
constexpr std::string_view BestCommand = "best";
// A score written in men past this is read as no score: it could pass for a win.
constexpr int64_t LargestNoteScore = WinScore - MaxSearchDepth * 4 - 1;

// Our White's view to the file's White's, and back.
int32_t FileView(const TGame& game, int32_t score)
{
    // Negation undoes itself, so one function serves both ways: where the first mover is Black,
    // our 35 is written as -0.35 and read back as 35. A game without a written variant keeps its
    // sign.
    const TPdnVariant* variant = WrittenPdnVariant(game);
    return variant && variant->Notation.FirstMoverIsBlack ? -score : score;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads digits from text into value; false when there are none or too many.
bool ReadDigits(std::string_view& text, int64_t& value, size_t& count)
{
    value = 0;
    count = 0;
    while (!text.empty() && IsDigit(text.front())) {
        // Nine digits at most keep value under a thousand million, so the callers' arithmetic in
        // 64 bits cannot overflow.
        if (++count > 9)
            return false;
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
    }
    return count > 0;
}

// "+0.35", "-1.2", "0", "#12", "#-12" as a score from the same side; nothing for other text.
std::optional<int32_t> ParseScore(std::string_view text)
{
    int64_t value = 0;
    size_t count = 0;
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
        const bool lost = !text.empty() && text.front() == '-';
        if (lost)
            text.remove_prefix(1);
        if (!ReadDigits(text, value, count) || !text.empty() || value > MaxSearchDepth * 4)
            return std::nullopt;
        // "#12" becomes WinScore - 12 and "#-12" its negative, so a shorter win scores higher.
        const auto score = static_cast<int32_t>(WinScore - value);
        return lost ? -score : score;
    }
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    // A digit must stand before the point: "-" and ".5" are refused, and so is "1." further down.
    if (!ReadDigits(text, value, count))
        return std::nullopt;
    int64_t hundredths = value * 100;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        int64_t fraction = 0;
        size_t places = 0;
        if (!ReadDigits(text, fraction, places))
            return std::nullopt;
        // To hundredths, the rest rounded half away from zero.
        while (places < 3) {
            fraction *= 10;
            ++places;
        }
        while (places > 3) {
            fraction /= 10;
            --places;
        }
        // The fraction is in thousandths here, so adding 5 rounds on the third decimal: "1.2"
        // gives 200 and adds 20, "0.355" gives 36, and "0.996" gives 100, carrying into the whole
        // men.
        hundredths += (fraction + 5) / 10;
    }
    // The sign is still apart, so one limit holds for both sides; text left after the number
    // refuses the whole score.
    if (!text.empty() || hundredths > LargestNoteScore)
        return std::nullopt;
    return static_cast<int32_t>(negative ? -hundredths : hundredths);
}

// The text between "[%name " and the next "]", or nothing.
std::optional<std::string_view> CommandArgument(std::string_view comment, std::string_view name)
{
    // The closing space keeps a longer command name that begins with this one from matching.
    const std::string opening = "[%" + std::string(name) + " ";
    const size_t start = comment.find(opening);
    if (start == std::string_view::npos)
        return std::nullopt;
    const size_t from = start + opening.size();
    const size_t end = comment.find(']', from);
    if (end == std::string_view::npos)
        return std::nullopt;
    // The result is a view into comment and lasts no longer than the text behind it.
    return comment.substr(from, end - from);
}

// Drops spaces at both ends and makes one of each run between words, so "  a   b " becomes "a b";
// tabs and line breaks stay as they are.
std::string CloseUpSpaces(std::string_view text)
{
    std::string closed;
    for (const char c : text) {
        if (c != ' ')
            closed += c;
        else if (!closed.empty() && closed.back() != ' ')
            closed += ' ';
    }
    if (!closed.empty() && closed.back() == ' ')
        closed.pop_back();
    return closed;
}

}  // namespace

std::string NoteScoreText(const TGame& game, int32_t score)
{
    const int32_t seen = FileView(game, score);
    if (const std::optional<int32_t> plies = PliesToEnd(seen))
        return (seen < 0 ? "#-" : "#") + std::to_string(*plies);
    // The sign is printed apart because the division would lose it: -35 / 100 is 0, yet the text
    // must be "-0.35".
    const int32_t size = std::abs(seen);
    char text[24];
    std::snprintf(text, sizeof text, "%s%d.%02d", seen > 0 ? "+" : seen < 0 ? "-" : "", size / 100, size % 100);
    return text;
}

std::string CommentWithoutCommands(std::string_view comment)
{
    std::string rest(comment);
    for (const std::string_view name : {EvalCommand, BestCommand}) {
        const std::string opening = "[%" + std::string(name) + " ";
        for (size_t start = rest.find(opening); start != std::string::npos; start = rest.find(opening, start)) {
            const size_t end = rest.find(']', start);
            // The text after the command moves down to start, so the search goes on from the same
            // place and finds a command that followed directly. A command without its "]" is taken
            // to run to the end of the comment.
            rest.erase(start, end == std::string::npos ? std::string::npos : end + 1 - start);
        }
    }
    return CloseUpSpaces(rest);
}

TPdnMoveNote AnnotatedNote(const TGame& game, const TPdnMoveNote& note, const TMoveVerdict& verdict)
{
    TPdnMoveNote annotated;
    const std::string_view sign = MarkSign(verdict);
    // A sign of ours beside an evaluation came from an earlier analysis; a "!" never does.
    const bool earlierMark = CommandArgument(note.Comment, EvalCommand) &&
                             (note.Sign == "?!" || note.Sign == "?" || note.Sign == "??");
    // The verdict's own sign comes first. Without one, a "?" beside an evaluation is cleared,
    // while a "?" with no evaluation, or a "!", stays.
    annotated.Sign = !sign.empty() ? std::string(sign) : earlierMark ? std::string() : note.Sign;
    annotated.Comment = "[%eval " + NoteScoreText(game, verdict.After) + "]";
    if (verdict.BestMove) {
        annotated.Comment +=
            " [%best " + PdnMoveText(game, *verdict.BestMove) + " " + NoteScoreText(game, verdict.Best) + "]";
    }
    // Taking out the earlier commands first keeps them from piling up when a game is analysed
    // again.
    const std::string rest = CommentWithoutCommands(note.Comment);
    if (!rest.empty())
        annotated.Comment += " " + rest;
    return annotated;
}

TNoteReader::TNoteReader(const TGame& game) : Game(game)
{
    Game.OnChange = nullptr;
    // The mover is given the address of the member Game, which is declared before Moves and so is
    // destroyed after it.
    Moves = CreateMover(1024, &Game);
}

TNoteReader::~TNoteReader() = default;

// The legal move of position that the file's notation writes as text.
std::optional<TMovePath> TNoteReader::WrittenMove(const TBoardState& position, std::string_view text)
{
    // The list is filled anew, not added to.
    Moves->Count = 0;
    const int32_t count = GenerateMoves(*Moves, position, true);
    for (int32_t i = 0; i < count; ++i) {
        const TMovePath& path = Moves->Paths[static_cast<size_t>(i)];
        // Each legal move is written out by the function AnnotatedNote uses, and the texts must
        // agree exactly; the first match is taken.
        if (PdnMoveText(Game, path) == text)
            return path;
    }
    return std::nullopt;
}

std::optional<TMoveVerdict> TNoteReader::Verdict(const TBoardState& before, const TPdnMoveNote& note)
{
    const std::optional<std::string_view> eval = CommandArgument(note.Comment, EvalCommand);
    const std::optional<int32_t> after = eval ? ParseScore(*eval) : std::nullopt;
    if (!after)
        return std::nullopt;
    const bool whiteMoved = before[Game.Board->SideIndex] == 0;
    const int32_t afterScore = FileView(Game, *after);
    if (const std::optional<std::string_view> best = CommandArgument(note.Comment, BestCommand)) {
        // The score follows the last space, so "22-18 +0.80" splits into "22-18" and "+0.80", and
        // a move text may itself hold spaces.
        const size_t space = best->rfind(' ');
        const std::optional<int32_t> score =
            space == std::string_view::npos ? std::nullopt : ParseScore(best->substr(space + 1));
        // Moves are generated only once the score has proved readable.
        const std::optional<TMovePath> move = score ? WrittenMove(before, best->substr(0, space)) : std::nullopt;
        if (move)
            return JudgeMove(whiteMoved, FileView(Game, *score), afterScore, move);
    }
    // Without a usable best move the score after the move also stands as the best one, so the
    // judgement compares equal scores.
    return JudgeMove(whiteMoved, afterScore, afterScore, std::nullopt);
}

}  // namespace Analysis
