// Move input without a window: runs of clicks against lists of legal moves, and what each click
// answers.
#include "MoveInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TClickCase {
    const char* Name;
    int32_t Size;                      // a square board, a1 dark
    std::vector<std::string> Moves;    // the legal moves, by text
    std::vector<std::string> Clicks;   // cells by name, light ones too
    std::vector<std::string> Answers;  // one per click
};

const std::vector<std::string> StartMoves{"a3-b4", "c3-b4", "c3-d4", "e3-d4", "e3-f4", "g3-f4", "g3-h4"};
const std::vector<std::string> PartingCaptures{"c3:e5:c7", "c3:e5:g7"};

const std::vector<TClickCase> Cases{
    {"a quiet move by its two squares", 8, StartMoves, {"d4", "c3", "d4"},
     {"none", "c3- [c3]", "move c3-d4"}},
    {"another movable piece starts a new path", 8, StartMoves, {"c3", "e3", "c3", "c3"},
     {"c3- [c3]", "e3- [e3]", "c3- [c3]", "c3- [c3]"}},
    // An empty square no move of c3 reaches, a light one, an opponent's man, a blocked man.
    {"clicks that fit no move keep the path", 8, StartMoves, {"c3", "e5", "d3", "b6", "b2"},
     {"c3- [c3]", "none", "light", "none", "none"}},
    {"a capture by its first and last squares", 8, {"c3:e5:c7"}, {"c7", "c3", "c7"},
     {"none", "c3: [c3]", "move c3:e5:c7"}},
    {"the last square decides at once", 8, PartingCaptures, {"c3", "g7"},
     {"c3: [c3]", "move c3:e5:g7"}},
    {"the path grows where captures part", 8, PartingCaptures, {"c3", "e5", "c7"},
     {"c3: [c3]", "c3:e5: [c3 e5]", "move c3:e5:c7"}},
    {"the same last square needs the route", 8, {"c3:a5:c7", "c3:e5:c7"}, {"c3", "c7", "a5", "c7"},
     {"c3: [c3]", "none", "c3:a5: [c3 a5]", "move c3:a5:c7"}},
    {"three-character names on ten by ten", 10, {"c9-b10", "c9-d10"}, {"c9", "b10"},
     {"c9- [c9]", "move c9-b10"}},
    // A made-up list: e5 ends one move and goes on in the other.
    {"completion comes before extension", 8, {"c3:e5", "c3:e5:g7"}, {"c3", "e5"},
     {"c3: [c3]", "move c3:e5"}},
    {"no legal move: clicks do nothing", 8, {}, {"c3", "d4"}, {"none", "none"}},
};

TSquarePos Cell(const std::string& name)
{
    return {name[0] - 'a', std::stoi(name.substr(1)) - 1};
}

int32_t SquareNamed(const TBoard& board, const std::string& name)
{
    return PosToSquare(board, Cell(name));
}

// The path a move text names. Move input reads only the named squares and whether it captures.
TMovePath PathOf(const TBoard& board, const std::string& text)
{
    TMovePath path;
    const bool capture = text.find(':') != std::string::npos;
    size_t begin = 0;
    for (int32_t i = 0; begin <= text.size(); ++i) {
        const size_t end = std::min(text.find(capture ? ':' : '-', begin), text.size());
        const auto square = static_cast<uint8_t>(SquareNamed(board, text.substr(begin, end - begin)));
        if (i == 0)
            path.Start = square;
        else
            path.Stops[path.StopCount++] = square;
        begin = end + 1;
    }
    path.TakenCount = capture ? path.StopCount : 0;
    return path;
}

std::string Describe(const TBoard& board, const std::vector<TMovePath>& moves, const TClickAnswer& answer)
{
    switch (answer.Kind) {
    case TClickKind::NotASquare:
        return "light";
    case TClickKind::NoMove:
        return "none";
    case TClickKind::Chosen:
        return "move " + MoveText(board, moves.at(answer.Move)).Str();
    case TClickKind::Framed:
        break;
    }
    std::string frames;
    for (const TSquarePos& cell : answer.Selection.Squares) {
        TSquareName name;
        PosToNotation(board, cell, name);
        if (!frames.empty())
            frames += ' ';
        frames += name.View();
    }
    return answer.Selection.Path + " [" + frames + "]";
}

TEST(MoveInput, ClicksPickOutOneMove)
{
    for (const TClickCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<TBoard> board = CreateBoard(c.Size, c.Size, 1);
        std::vector<TMovePath> moves;
        for (const std::string& text : c.Moves)
            moves.push_back(PathOf(*board, text));
        TMoveSelection selection;
        std::vector<std::string> answers;
        for (const std::string& click : c.Clicks) {
            const TClickAnswer answer = ClickCell(*board, moves, selection, Cell(click));
            answers.push_back(Describe(*board, moves, answer));
            if (answer.Kind == TClickKind::Framed)
                selection = answer.Selection;
            else if (answer.Kind == TClickKind::Chosen)
                selection = {};
        }
        EXPECT_EQ(answers, c.Answers);
    }
}

}  // namespace
