// Reading PDN text: the games of a file as tags, main-line move texts with their comments and
// signs ("!?", "??", the NAGs $1 to $6), and the result; variations and other NAGs dropped. Knows
// nothing of rules or boards.
#pragma once

#include "Messages.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TPdnTag {
    std::string Name;
    std::string Value;
};

// What a file says of one move beside its squares: the sign glued to it ("!", "?!", ...) and the
// comments after it, each with its runs of spaces and line ends made one space, joined by a space.
struct TPdnMoveNote {
    std::string Sign;
    std::string Comment;
    friend bool operator==(const TPdnMoveNote&, const TPdnMoveNote&) = default;
};

struct TPdnGame {
    std::vector<TPdnTag> Tags;
    // Main-line moves as written, move numbers dropped and padding inside a move closed up
    // ("1- 6" becomes "1-6").
    std::vector<std::string> Moves;
    // One per move.
    std::vector<TPdnMoveNote> Notes;
    // The comments before the first move.
    std::string Comment;
    // The game's terminator in its usual form ("1-0", "2-0", "*", ...), empty when the game has none.
    std::string Terminator;
    // The file ends inside one of the game's tags.
    bool CutInTag = false;

    // The value of the first tag of that name (case-insensitive), or nullptr.
    const std::string* Tag(std::string_view name) const;
};

// Whether two tag names are the same name: PDN readers take them in any case.
bool SameTagName(std::string_view a, std::string_view b);

// The usual form of a result as a terminator or the Result tag writes it ("2:0" is "2-0", a lone
// "-" is "*"), or empty when word is no result.
std::string_view PdnResultWord(std::string_view word);

// Whether c joins the squares of a written move: "-", "x" or ":", whichever a file uses.
bool IsPdnMoveSeparator(char c);

// Files above this size are refused rather than read.
inline constexpr size_t MaxPdnTextSize = 2 * 1024 * 1024;

// Splits text into games. Returns false with a message when the text is no PDN at all: too
// large, binary, or without a single tag or move.
bool ReadPdn(std::string_view text, std::vector<TPdnGame>& games, TMessage& error);

// The whole file, or false with a message when it cannot be read or is too large.
bool ReadPdnFile(const std::string& path, std::string& text, TMessage& error);
