// Capture sequences: every rule switch that shapes them, with exact texts and order.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Checks which captures the generator lists, with which texts and in which order. Each row of one
// table gives rule digits, a position in FEN and the complete expected list; the single test body
// builds a game from the digits, generates the moves for the position and compares the two lists.
// Rows share no state, so any of them can run alone.
struct TCaptureCase {
    // Ends up in the test's name through the lambda that closes the suite, so it must be unique
    // and free of spaces and hyphens, which gtest refuses.
    const char* Name;
    const char* Rules;  // nine rule bits, MoveOnlyOwn first
    const char* Fen;
    std::vector<std::string> Texts;
};

// gtest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failing row prints as raw bytes.
void PrintTo(const TCaptureCase& c, std::ostream* os) { *os << c.Name; }

// Each other rule string in the table flips one digit of this one, so a changed result belongs to
// that switch: the third digit for a man's backward capture, the sixth for the Turkish strike.
const char* const Standard = "101111110";

class CaptureCases : public ::testing::TestWithParam<TCaptureCase> {};

TEST_P(CaptureCases, TextsInOrder)
{
    const TCaptureCase& c = GetParam();
    auto game = MakeGame(RulesFromBits(c.Rules));
    EXPECT_EQ(MoveTexts(*game, c.Fen), c.Texts);
}

// Under the Turkish strike the king takes c3, f4 and f2 and stops on e1, because the taken c3
// still stands and shields b4; otherwise c3 is gone at once and the king goes on over b4 to a5.
// FlyingKingMustTurn omits d4 because only e5 offers a further capture, over f4. TakeBiggest
// compares sequences per piece, so a3:c5 stays beside g3:e5:g7. Turning the board maps c3 to f6,
// but pieces are still listed in ascending square order, so Black's lists with two starting pieces
// are not plain mirrors.
INSTANTIATE_TEST_SUITE_P(
    Edge, CaptureCases,
    ::testing::Values(
        TCaptureCase{"ManSingle", Standard, "W:Wc3:Bd4", {"c3:e5"}},
        TCaptureCase{"ManDouble", Standard, "W:Wc3:Bd4,d6", {"c3:e5:c7"}},
        TCaptureCase{"ManBackwards", Standard, "W:We5:Bd4", {"e5:c3"}},
        TCaptureCase{"ManNoBackwards", "100111110", "W:We5:Bd4", {"e5-d6", "e5-f6"}},
        TCaptureCase{"CrownedFlies", Standard, "W:Wf6:Be7,c7", {"f6:d8:b6", "f6:d8:a5"}},
        TCaptureCase{"CrownedShortKing", "101101110", "W:Wf6:Be7,c7", {"f6:d8:b6"}},
        TCaptureCase{"NoFastMam", "101011110", "W:Wf6:Be7,c7", {"f6:d8:b6"}},
        TCaptureCase{"FlyingKingLandings", Standard, "W:WKa1:Bc3", {"a1:d4", "a1:e5", "a1:f6", "a1:g7", "a1:h8"}},
        TCaptureCase{"FlyingKingStraightOn", Standard, "W:WKa1:Bc3,f6", {"a1:d4:g7", "a1:d4:h8"}},
        TCaptureCase{"FlyingKingMustTurn", Standard, "W:WKa1:Bc3,f4", {"a1:e5:g3", "a1:e5:h2"}},
        TCaptureCase{"TurkishStrike", Standard, "W:WKb2:Bb4,c3,f2,f4", {"b2:d4:g1", "b2:e5:g3:e1"}},
        TCaptureCase{"NoTurkishStrike", "101110110", "W:WKb2:Bb4,c3,f2,f4", {"b2:d4:g1", "b2:e5:g3:e1:a5"}},
        TCaptureCase{"TakeOwn", "111111110", "W:Wc3,d4:B", {"c3:e5", "d4:b2"}},
        TCaptureCase{"NoTakeOwn", Standard, "W:Wc3,d4:B", {"c3-b4", "d4-c5", "d4-e5"}},
        TCaptureCase{"TakeBiggest", "101111111", "W:We3:Bd4,f4,f6", {"e3:g5:e7"}},
        TCaptureCase{"NoTakeBiggest", Standard, "W:We3:Bd4,f4,f6", {"e3:g5:e7", "e3:c5"}},
        TCaptureCase{"TakeBiggestPerPiece", "101111111", "W:Wa3,g3:Bb4,f4,f6", {"a3:c5", "g3:e5:g7"}},
        TCaptureCase{"ShortKingCircle", "101101110", "W:WKh4:Be3,e5,g3,g5", {"h4:f2:d4:f6:h4", "h4:f6:d4:f2:h4"}},
        TCaptureCase{"OtherColourCannotSaveSide", "001111110", "W:We7:Bd8,f8", {}},
        // The same cases for Black, the board turned by 180 degrees.
        TCaptureCase{"BlackManSingle", Standard, "B:We5:Bf6", {"f6:d4"}},
        TCaptureCase{"BlackManDouble", Standard, "B:We5,e3:Bf6", {"f6:d4:f2"}},
        TCaptureCase{"BlackManBackwards", Standard, "B:We5:Bd4", {"d4:f6"}},
        TCaptureCase{"BlackManNoBackwards", "100111110", "B:We5:Bd4", {"d4-c3", "d4-e3"}},
        TCaptureCase{"BlackCrownedFlies", Standard, "B:Wd2,f2:Bc3", {"c3:e1:g3", "c3:e1:h4"}},
        TCaptureCase{"BlackCrownedShortKing", "101101110", "B:Wd2,f2:Bc3", {"c3:e1:g3"}},
        TCaptureCase{"BlackNoFastMam", "101011110", "B:Wd2,f2:Bc3", {"c3:e1:g3"}},
        TCaptureCase{"BlackFlyingKingLandings", Standard, "B:Wf6:BKh8", {"h8:e5", "h8:d4", "h8:c3", "h8:b2", "h8:a1"}},
        TCaptureCase{"BlackFlyingKingStraightOn", Standard, "B:Wc3,f6:BKh8", {"h8:e5:b2", "h8:e5:a1"}},
        TCaptureCase{"BlackFlyingKingMustTurn", Standard, "B:Wc5,f6:BKh8", {"h8:d4:b6", "h8:d4:a7"}},
        TCaptureCase{"BlackTurkishStrike", Standard, "B:Wc5,c7,f6,g5:BKg7", {"g7:e5:b8", "g7:d4:b6:d8"}},
        TCaptureCase{"BlackNoTurkishStrike", "101110110", "B:Wc5,c7,f6,g5:BKg7", {"g7:e5:b8", "g7:d4:b6:d8:h4"}},
        TCaptureCase{"BlackTakeOwn", "111111110", "B:W:Be5,f6", {"e5:g7", "f6:d4"}},
        TCaptureCase{"BlackTakeBiggest", "101111111", "B:Wc3,c5,e5:Bd6", {"d6:b4:d2"}},
        TCaptureCase{"BlackNoTakeBiggest", Standard, "B:Wc3,c5,e5:Bd6", {"d6:b4:d2", "d6:f4"}},
        TCaptureCase{"BlackTakeBiggestPerPiece", "101111111", "B:Wc3,c5,g5:Bb6,h6", {"b6:d4:b2", "h6:f4"}},
        TCaptureCase{"BlackShortKingCircle", "101101110", "B:Wb4,b6,d4,d6:BKa5", {"a5:c3:e5:c7:a5", "a5:c7:e5:c3:a5"}},
        TCaptureCase{"BlackOtherColourCannotSaveSide", "001111110", "B:Wc1,e1:Bd2", {}}),
    [](const ::testing::TestParamInfo<TCaptureCase>& info) { return std::string(info.param.Name); });

}  // namespace
