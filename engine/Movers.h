// The move generator: every legal move of a position, as resulting positions and texts.
#pragma once

#include "Games.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// A move text: square names joined by "-" (quiet move) or ":" (capture), at most 99 characters.
struct TMoveText {
    static constexpr int MaxLength = 99;
    uint8_t Length = 0;
    std::array<char, MaxLength> Chars{};

    std::string_view View() const { return {Chars.data(), Length}; }
    std::string Str() const { return std::string(View()); }
    void Clear() { Length = 0; }
    void Assign(std::string_view s);   // cut to 99 characters
    void Append(std::string_view s);   // cut to 99 characters
};
static_assert(sizeof(TMoveText) == 100);

struct TMover {
    std::vector<TBoardState> Positions;
    std::vector<TMoveText> Texts;
    // PositionMaterial of each result of GenerateSearchMoves, worked out from what the move
    // changed: the search scores most results by material alone and need not read them again.
    std::vector<int32_t> Materials;
    int32_t Count = 0;
    // Grows (doubling) when a generation needs more room, so no move is ever lost or written
    // past the arrays; in the steady state nothing is allocated.
    int32_t Capacity = 0;
    TGame* Game = nullptr;
    std::array<uint8_t, MaxSquareCount> Taken{};
    int32_t Depth = 0;
    int32_t BestDepth = 0;
    int32_t PieceStart = 0;
};

// The capture steps one generation may take. A position set up by hand can hold astronomically
// many capture sequences (a flying king in a lattice of pieces on a large board); past this many
// steps the search stops and the list keeps the sequences found so far, every one of them legal,
// so that a generation never takes more than a fraction of a second or more than a few
// megabytes.
inline constexpr int32_t MaxCaptureSteps = 1 << 15;

std::unique_ptr<TMover> CreateMover(int32_t capacity, TGame* game);

// The sum of the bytes of the squares 0 .. squareCount - 1, each read as signed.
int32_t PositionMaterial(const TBoardState& position, int32_t squareCount);

// Appends the legal moves of position from Count on; returns how many were appended.
// Texts are written only when withTexts is true, Materials never. Game->Position is left as it
// was.
int32_t GenerateMoves(TMover& mover, TBoardState position, bool withTexts);

// How many moves GenerateMoves would append, found without writing them: Count and the arrays
// are left as they were. Captures are still followed to their ends, since the greatest-capture
// rule and the step cap decide which of them count.
int32_t CountMoves(TMover& mover, const TBoardState& position);

// For a search node with this budget: GenerateMoves without texts but with Materials, except
// that when there are more moves than budget, so that each will be scored by its material alone,
// the Positions of the new slots may be left unwritten.
int32_t GenerateSearchMoves(TMover& mover, const TBoardState& position, int32_t budget);
