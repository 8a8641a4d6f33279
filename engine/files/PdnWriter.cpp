// Writing a game as PDN text.
#include "PdnWriter.h"

#include "Fen.h"
#include "PdnFen.h"
#include "PdnVariants.h"

#include <string_view>

namespace {

// Builds a game's PDN text in one string: the tags, a blank line, then the moves, comments and
// result wrapped into lines. WritePdnGame looks up the variant once, and its notation then decides
// the square names, the joints, the colour swap and the result text. A game without a variant gets
// the default notation and four tags of our own. PdnMoveText goes through the same helpers, so a
// single move reads just as it does in the file, without number or sign.
constexpr size_t LineWidth = 79;

// A quote or backslash gets a backslash before it, so a"b becomes "a\"b". Line breaks become
// spaces, which keeps each tag on one line.
std::string Quoted(std::string_view value)
{
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c == '\n' || c == '\r' ? ' ' : c;
    }
    return quoted + "\"";
}

void AddTag(std::string& text, std::string_view name, std::string_view value)
{
    text += '[';
    text += name;
    text += ' ';
    text += Quoted(value);
    text += "]\n";
}

// Whether start is the game's own set-up position (squares and side to move).
bool IsSetupPosition(const TGame& game, const TBoardState& start)
{
    // The set-up is laid out on a copy, and the copy's OnChange is cleared first, so neither the
    // caller's position nor its listener is touched.
    TGame setup = game;
    setup.OnChange = nullptr;
    SetupPosition(setup);
    const TBoard& board = *game.Board;
    for (int32_t k = 0; k < board.SideIndex; ++k) {
        if (setup.Position[k] != start[k])
            return false;
    }
    // The side entry counts only as zero or not zero, unlike the squares, which must match
    // exactly.
    return (setup.Position[board.SideIndex] != 0) == (start[board.SideIndex] != 0);
}

std::string WrittenMove(const TBoard& board, const TPdnNotation& notation, const TMovePath& path)
{
    // Names give "c3-d4" and "c3:e5:g7", numbers "32-28" and "34x23".
    const char joint = !path.IsCapture() ? '-' : notation.Numeric ? 'x' : ':';
    std::string written;
    for (int32_t i = 0; i < path.SquareCount(); ++i) {
        if (i > 0)
            written += joint;
        written += PdnSquareText(board, notation, path.Square(i));
    }
    return written;
}

TPdnNotation WrittenNotation(const TGame& game)
{
    const TPdnVariant* variant = WrittenPdnVariant(game);
    return variant ? variant->Notation : TPdnNotation{};
}

}  // namespace

std::string PdnMoveText(const TGame& game, const TMovePath& path)
{
    return WrittenMove(*game.Board, WrittenNotation(game), path);
}

std::string WritePdnGame(const TGame& game, const TBoardState& start, const std::vector<TMovePath>& moves,
                         TGameResult result, const TPdnHeader& header, const std::vector<TPdnMoveNote>& notes)
{
    const TBoard& board = *game.Board;
    const TPdnVariant* variant = WrittenPdnVariant(game);
    const TPdnNotation notation = WrittenNotation(game);
    const bool swap = notation.FirstMoverIsBlack;
    // One text serves the Result tag and the word that closes the moves, so the two cannot differ.
    const std::string resultText(PdnResultText(result, notation));

    std::string text;
    // The usual tags in their usual order, the others after them as they came.
    const auto addOther = [&](std::string_view name) {
        // Repeated tags of that name are all written; when there is none, nothing is.
        for (const TPdnTag& tag : header.Others) {
            if (SameTagName(tag.Name, name))
                AddTag(text, tag.Name, tag.Value);
        }
    };
    AddTag(text, "Event", header.Event);
    addOther("Site");
    AddTag(text, "Date", header.Date);
    addOther("Round");
    // The header keeps the players by our colours, so their names trade places where the file
    // calls the first mover Black.
    AddTag(text, "White", swap ? header.Black : header.White);
    AddTag(text, "Black", swap ? header.White : header.Black);
    AddTag(text, "Result", resultText);
    for (const TPdnTag& tag : header.Others) {
        // The half-moves counted as the game now stands, like the result.
        if (SameTagName(tag.Name, "PlyCount"))
            AddTag(text, tag.Name, std::to_string(moves.size()));
        else if (!SameTagName(tag.Name, "Site") && !SameTagName(tag.Name, "Round"))
            AddTag(text, tag.Name, tag.Value);
    }
    if (variant) {
        AddTag(text, "GameType", std::to_string(variant->GameType));
    } else {
        // Our home game's number with the board and the colour of a1 in the long form; our own
        // tags say the rest.
        AddTag(text, "GameType",
               "25,W," + std::to_string(board.Width) + "," + std::to_string(board.Height) + ",A0," +
                   (board.A1Color ? "0" : "1"));
    }
    if (!IsSetupPosition(game, start)) {
        AddTag(text, "SetUp", "1");
        AddTag(text, "FEN", WritePdnFen(game, notation, start));
    }
    if (!variant) {
        // Digit i is rule i of RuleByte, so that order is part of the file format: changing it
        // changes what files already written mean.
        std::string rules;
        for (int i = 0; i < RuleCount; ++i)
            rules += static_cast<char>('0' + RuleByte(game.Rules(), i));
        AddTag(text, PdnTags::Rules, rules);
        AddTag(text, PdnTags::Board, std::to_string(board.Width) + "x" + std::to_string(board.Height));
        AddTag(text, PdnTags::A1, board.A1Color ? "dark" : "light");
        AddTag(text, PdnTags::FreeRows, std::to_string(game.FreeRows));
    }
    text += '\n';

    std::string line;
    const auto add = [&](const std::string& word) {
        // The 1 is the joining space: after 75 characters a word of 3 still fits (79), one of 4
        // starts a new line. A word longer than the limit is not split but stands on a line of its
        // own.
        if (!line.empty() && line.size() + 1 + word.size() > LineWidth) {
            text += line + '\n';
            line.clear();
        }
        if (!line.empty())
            line += ' ';
        line += word;
    };
    // Word by word, so that a long comment wraps like the moves.
    const auto addComment = [&](std::string_view comment) {
        std::vector<std::string> words(1);
        for (const char c : comment) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
                // A new word begins only after a non-empty one, so leading and repeated blanks
                // vanish.
                if (!words.back().empty())
                    words.emplace_back();
            } else {
                // A closing brace would end the comment early.
                words.back() += c == '}' ? ')' : c;
            }
        }
        if (words.back().empty())
            words.pop_back();
        if (words.empty())
            return;
        // The braces are glued to the outer words, and a one-word comment gets both: "{good}".
        words.front().insert(0, 1, '{');
        words.back() += '}';
        for (const std::string& word : words)
            add(word);
    };
    addComment(header.Comment);
    const bool blackStarts = start[board.SideIndex] != 0;
    for (size_t ply = 0; ply < moves.size(); ++ply) {
        // When Black starts, ply 0 is Black's and ply 1 White's.
        const bool blackMoves = (ply % 2 == 1) != blackStarts;
        const std::string number = std::to_string(PdnMoveNumber(blackStarts, ply));
        const TPdnMoveNote* note = ply < notes.size() ? &notes[ply] : nullptr;
        // After a comment the second mover's move is numbered again.
        const bool commentBefore = ply > 0 && ply - 1 < notes.size() && !notes[ply - 1].Comment.empty();
        // Number, move and sign form one word for add, so a line break cannot part them. Black's
        // move is numbered only at the start or after a comment: "1. c3-d4 d6-c5", but "1...
        // d6-c5".
        std::string word;
        if (!blackMoves)
            word = number + ". ";
        else if (ply == 0 || commentBefore)
            word = number + "... ";
        word += WrittenMove(board, notation, moves[ply]);
        if (note != nullptr)
            word += note->Sign;
        add(word);
        if (note != nullptr)
            addComment(note->Comment);
    }
    add(resultText);
    // add flushes a line only when the next word overflows it, so the last one is still pending
    // here. The empty line parts this game from one written after it.
    text += line + "\n\n";
    return text;
}
