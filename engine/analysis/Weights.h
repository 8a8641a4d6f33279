// The weights of the analysis' evaluation, in hundredths of a man, and their text form: one
// "name value" line each, '#' starting a comment, names left out keeping their defaults. A weight
// of 0 turns its term off.
#pragma once

#include <cstdint>
#include <string>

namespace Analysis {

struct TWeights {
    int32_t Man = 100;
    // A king that flies along its lines (on boards from 10x10 up; less on smaller ones, in
    // proportion to their longest diagonal), and one that steps.
    int32_t FlyingKing = 300;
    int32_t ShortKing = 200;
    // A man under giveaway: less than the free steps it gives its side (giveaway-mobility), for a
    // side left with few pieces has no moves to wait with; men go for a reason, not for their own
    // sake. 0: as under the other rules.
    int32_t GiveawayMan = 15;
    // A king under giveaway, where it is a burden: hard to give away. 0: as under the other rules.
    int32_t GiveawayKing = 500;
    // A man about to crown, beyond its material; less for each row it has still to go.
    int32_t Advance = 33;
    // Each man still on its own first row, guarding the squares where the other side crowns.
    int32_t BackRank = 15;
    // Each piece in the middle half of the board, across and along.
    int32_t Centre = 4;
    // Each free square a man can step to.
    int32_t Mobility = 10;
    // The same under giveaway, where men free to move keep the choice of when to give themselves away.
    int32_t GiveawayMobility = 10;
    // A man with no piece ahead of it in the cone of squares it may pass, while the other side has
    // no king to stop it.
    int32_t Runaway = 40;
    // Each king of a side whose opponent has none.
    int32_t KingsAgainstMen = 30;
    // Each king on the board's longest diagonal, when kings fly.
    int32_t MainRoad = 15;
    // The side ahead gains its lead times this in hundredths (400: four times), divided by the
    // pieces left: trading pieces when ahead brings the win nearer.
    int32_t Simplify = 400;
    // For the side ahead against kings alone, each square the opponent's kings can go to.
    int32_t Confinement = 20;
};

// Reads weights from text; raises std::invalid_argument naming the line it cannot read.
TWeights ParseWeights(const std::string& text);
// The weights as text that ParseWeights reads back to the same weights.
std::string WriteWeights(const TWeights& weights);

}  // namespace Analysis
