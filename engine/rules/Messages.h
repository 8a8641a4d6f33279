// What the engine has to tell a person, as a code and the values it names: the window and the
// command line each write it in their own words.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class TMessageCode : uint8_t {
    // The rules engine's errors. Values: the width and height asked for; none; the square code;
    // none.
    InvalidBoardSize,
    InvalidA1Color,
    InvalidSquareCode,
    EmptyBoardField,
    // Positions as FEN text. Values in brackets.
    FenBadPiece,     // [item]
    FenOffBoard,     // [square, board width, board height]
    FenLightSquare,  // [square]
    FenSquareTwice,  // [square]
    FenFields,       // [FEN]
    FenSide,         // [side as written]
    FenLists,        // [FEN]
    // Game files (PDN). Values in brackets.
    PdnCannotRead,       // [path]
    PdnTooLarge,
    PdnBinary,
    PdnNoGames,
    PdnBadTagValue,      // [tag, value]
    PdnUnknownGameType,  // [value], a notice: the game is still read
    PdnCutInTag,
    PdnBadFen,           // [FEN]; its one detail says why
    PdnFenFields,
    PdnFenSide,
    PdnFenBadSquare,     // [item]
    PdnFenTwice,         // [item]
    PdnBadMoveText,
    PdnIllegalMove,
    PdnAmbiguousMove,
    // Why a game's moves are checked only by the nearest rules we have.
    PdnItalianRules,
    PdnBrazilianRules,
    // A notice: [the side without a move, the winner ("0" White, "1" Black), the file's result].
    PdnResultOnBoard,
};

struct TMessage {
    TMessage() = default;
    TMessage(TMessageCode code, std::vector<std::string> values = {}, std::vector<TMessage> details = {})
        : Code(code), Values(std::move(values)), Details(std::move(details))
    {
    }

    TMessageCode Code{};
    std::vector<std::string> Values;
    // Messages that say more of this one, such as why a FEN is refused.
    std::vector<TMessage> Details;

    bool operator==(const TMessage&) const = default;
};
