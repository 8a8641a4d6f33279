// Helpers shared by the engine tests: games on any board, positions from FEN text, move lists.
#pragma once

#include "Boards.h"
#include "Fen.h"
#include "Games.h"
#include "Movers.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The rules of the program's first game: everything on except CanTakeOwn and TakeBiggest.
inline TGameRules DefaultRules()
{
    return TGameRules{};
}

// A standard game in a failure's trace.
inline std::string GameLabel(int index)
{
    return "standard game " + std::to_string(index);
}

// Nine 0/1 digits in rule-byte order, MoveOnlyOwn first.
inline TGameRules RulesFromBits(std::string_view bits)
{
    if (bits.size() != RuleCount)
        throw std::invalid_argument("rule bits need nine digits");
    TGameRules rules;
    for (int i = 0; i < RuleCount; ++i)
        RuleByte(rules, i) = static_cast<uint8_t>(bits[static_cast<size_t>(i)] == '1');
    return rules;
}

inline std::unique_ptr<TGame> MakeGame(const TGameRules& rules = DefaultRules(), int32_t width = 8,
                                       int32_t height = 8, int32_t a1Color = 1, int32_t freeRows = 2)
{
    return CreateGame(CreateBoard(width, height, a1Color), rules, freeRows, 0);
}

inline TBoardState FenPosition(const TGame& game, std::string_view fen)
{
    TBoardState position;
    TMessage error;
    if (!ParseFen(game, fen, position, error))
        throw std::invalid_argument("a test's FEN is refused: " + std::string(fen));
    return position;
}

inline int32_t Square(const TGame& game, std::string_view name)
{
    const int32_t square = NotationToSquare(*game.Board, name);
    if (square < 0)
        throw std::invalid_argument("no such square: " + std::string(name));
    return square;
}

// Random pieces of the game's four codes on the board's squares, each square taken with a random
// density; below(n) draws from 0..n-1.
template <typename Below>
void PlaceRandomPieces(const TGame& game, TBoardState& position, Below below)
{
    const int density = 10 + below(50);
    const int8_t codes[] = {game.WhiteMan, game.WhiteKing, game.BlackMan, game.BlackKing};
    for (int32_t k = 0; k < game.Board->SquareCount; ++k) {
        // Kings are rarer: flying kings among many pieces branch a lot.
        const int piece = below(10) < 8 ? below(2) * 2 : below(2) * 2 + 1;
        position[k] = below(100) < density ? codes[piece] : 0;
    }
}

// A flying White king on a1 in a lattice of Black men: every square with an odd column and row.
inline std::string LatticeFen(int32_t size)
{
    std::string fen = "W:WKa1:B";
    for (int32_t row = 1; row < size; row += 2) {
        for (int32_t column = 1; column < size; column += 2) {
            if (fen.back() != 'B')
                fen += ',';
            fen += static_cast<char>('a' + column);
            fen += std::to_string(row + 1);
        }
    }
    return fen;
}

struct TMoveList {
    std::vector<std::string> Texts;
    std::vector<TBoardState> Positions;
    std::vector<TMovePath> Paths;
};

// Generates into a fresh mover and copies the results out.
inline TMoveList Generate(TGame& game, const TBoardState& position, bool withTexts = true,
                          int32_t capacity = 1024)
{
    auto mover = CreateMover(capacity, &game);
    const int32_t count = GenerateMoves(*mover, position, withTexts);
    TMoveList list;
    for (int32_t i = 0; i < count; ++i) {
        list.Positions.push_back(mover->Positions[static_cast<size_t>(i)]);
        if (withTexts) {
            list.Texts.push_back(mover->Texts[static_cast<size_t>(i)].Str());
            list.Paths.push_back(mover->Paths[static_cast<size_t>(i)]);
        }
    }
    return list;
}

inline std::vector<std::string> MoveTexts(TGame& game, std::string_view fen)
{
    return Generate(game, FenPosition(game, fen)).Texts;
}
