// The weights of the learned evaluation, made by zorvin-train for one kind of game (board size and
// colour of a1, flying or stepping kings, giveaway or not): a table per board region and a few
// terms, each with an opening and an ending value. Their file is checked whole when read: magic,
// version, the layout it was made for, sizes and a checksum.
#pragma once

#include "Boards.h"
#include "Position.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Analysis {

// The terms beside the regions, each counted for White less for Black, except the move.
enum class TTerm : int32_t {
    Men,
    Kings,
    // The free squares the men can step to.
    ManSteps,
    // The free squares next to the kings.
    KingSteps,
    // Men with no piece in the cone ahead of them while the other side has no king.
    Runaways,
    // Kings of a side whose opponent has none.
    KingsAgainstMen,
    // Kings on the board's longest diagonals.
    MainRoad,
    // 1 for White to move, -1 for Black.
    Move,
};
inline constexpr int32_t TermCount = 8;

// What a weights file was made for.
struct TWeightsKind {
    int32_t Width = 8;
    int32_t Height = 8;
    int32_t A1Color = 1;
    bool Flying = true;
    bool Giveaway = false;
    friend bool operator==(const TWeightsKind&, const TWeightsKind&) = default;
};
TWeightsKind KindOf(const TBoard& board, const TRules& rules);
// "8x8, a1 dark, flying kings" and so on, for messages.
std::string Describe(const TWeightsKind& kind);

struct TLearnedWeights {
    TWeightsKind Kind;
    int32_t RegionCount = 0;
    // The pieces of a full board: the blend of opening and ending values goes by the pieces left.
    int32_t FullBoard = 24;
    // Two values (opening, ending) per feature: first RegionCount tables of RegionStates, then
    // the TermCount terms, in hundredths of a man.
    std::vector<int16_t> Values;

    int32_t FeatureCount() const;
    static int32_t FeatureCount(int32_t regionCount);
};

// Weights for kind with every value 0, sized for its board's regions.
TLearnedWeights EmptyWeights(const TWeightsKind& kind, int32_t fullBoard);

// The file's bytes; ReadLearnedWeights takes them back. Raises std::invalid_argument, with a
// message saying what is wrong, for bytes that are not a whole, undamaged weights file of this
// program's layout.
std::string WriteLearnedWeights(const TLearnedWeights& weights);
TLearnedWeights ReadLearnedWeights(const std::string& bytes);

// Whether bytes begin as a weights file does (and so are no text weights of the classic evaluation).
bool LooksLikeLearnedWeights(const std::string& bytes);

}  // namespace Analysis
