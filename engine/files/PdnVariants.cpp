// The games PDN names by GameType, their square numbering, and our own tags.
#include "PdnVariants.h"

#include "Fen.h"
#include "StandardGames.h"

#include <array>

namespace {

// Holds the table of PDN variants and translates between written squares and board squares. A
// variant is looked up by its GameType when reading, or by comparing a game's rules and board when
// writing. Its notation then steers PdnTextToSquare and PdnSquareText. Both directions of
// numbering go through VisitInOrder, so they agree on the order of the squares. These four
// constants are positions in StandardGames and must follow its order.
constexpr int Russian = 0;
constexpr int International = 2;
constexpr int American = 3;
constexpr int TenByEight = 6;

// Takes rules, size and free rows from the preset. The notation flags and partial rules left unset
// here are filled in by Variants for the entries that need them.
TPdnVariant FromStandard(int32_t gameType, int standard, bool numeric, TPdnNumbering numbering,
                         bool firstMoverIsBlack)
{
    const TStandardGame& preset = StandardGames[static_cast<size_t>(standard)];
    return {gameType, preset.Rules, preset.Width, preset.Height, preset.FreeRows,
            TPdnNotation{numeric, numbering, firstMoverIsBlack, false, false}, std::nullopt, false};
}

// The four games we play exactly come first: they are also what we write.
const std::array<TPdnVariant, 6>& Variants()
{
    // Built once, at the first call, and kept until the program ends, so the pointers handed out
    // below stay valid. The lines after the list address entries by index and must change with its
    // order.
    static const std::array<TPdnVariant, 6> variants = [] {
        std::array<TPdnVariant, 6> list = {
            FromStandard(25, Russian, false, TPdnNumbering::FromTopLeft, false),
            FromStandard(20, International, true, TPdnNumbering::FromTopLeft, false),
            FromStandard(21, American, true, TPdnNumbering::FromBottomRight, true),
            FromStandard(41, TenByEight, false, TPdnNumbering::FromTopLeft, false),
            // Brazilian: international rules on 8x8.
            FromStandard(26, International, false, TPdnNumbering::FromTopLeft, false),
            // Italian: short kings, men capturing forwards only, the most pieces taken; a1 is
            // light there, so the board is our 8x8 seen in a mirror.
            FromStandard(22, American, true, TPdnNumbering::FromTopRight, false),
        };
        list[1].Notation.TwoPointScores = true;
        list[1].Notation.CaptureByEnds = true;
        list[4].Notation.TwoPointScores = true;
        // The preset brings the size of the international board; its rules and free rows are kept.
        list[4].Width = 8;
        list[4].Height = 8;
        list[4].PartialRules = TMessageCode::PdnBrazilianRules;
        list[5].PartialRules = TMessageCode::PdnItalianRules;
        list[5].A1Light = true;
        return list;
    }();
    return variants;
}

// Must equal the number of leading entries without PartialRules, as WrittenPdnVariant looks no
// further.
constexpr size_t ExactVariantCount = 4;

// Calls visit(square) for every playable square in numbering order until it returns true.
template <typename Visit>
void VisitInOrder(const TBoard& board, TPdnNumbering numbering, Visit visit)
{
    const bool fromBottom = numbering == TPdnNumbering::FromBottomRight;
    const bool rightToLeft = numbering != TPdnNumbering::FromTopLeft;
    for (int32_t r = 0; r < board.Height; ++r) {
        // Row 0 is the bottom one. On 8x8 with a1 playable, number 1 is b8 from the top left, h8
        // from the top right and g1 from the bottom right.
        const int32_t row = fromBottom ? r : board.Height - 1 - r;
        for (int32_t c = 0; c < board.Width; ++c) {
            const TSquarePos pos{rightToLeft ? board.Width - 1 - c : c, row};
            // Squares that are not playable are passed over before visit is called, so they use up
            // no number.
            if (IsPlayable(board, pos) && visit(PosToSquare(board, pos)))
                return;
        }
    }
}

}  // namespace

const TPdnVariant* FindPdnVariant(int32_t gameType)
{
    for (const TPdnVariant& variant : Variants()) {
        if (variant.GameType == gameType)
            return &variant;
    }
    return nullptr;
}

// Rules, size, a1 and free rows must all match; a game that differs in any of them gets nullptr.
const TPdnVariant* WrittenPdnVariant(const TGame& game)
{
    for (size_t i = 0; i < ExactVariantCount; ++i) {
        const TPdnVariant& variant = Variants()[i];
        if (game.Rules() == variant.Rules && game.Board->Width == variant.Width &&
            game.Board->Height == variant.Height && game.Board->A1Color == 1 &&
            game.FreeRows == variant.FreeRows)
            return &variant;
    }
    return nullptr;
}

// Walks the board, counting from 1. A number below 1 or beyond the last playable square is never
// met and gives -1.
int32_t PdnNumberToSquare(const TBoard& board, TPdnNumbering numbering, int32_t number)
{
    int32_t found = -1;
    int32_t count = 0;
    VisitInOrder(board, numbering, [&](int32_t square) {
        if (++count != number)
            return false;
        found = square;
        return true;
    });
    return found;
}

// The reverse of PdnNumberToSquare; 0, which is no square's number, means the square was not met.
int32_t PdnSquareToNumber(const TBoard& board, TPdnNumbering numbering, int32_t square)
{
    int32_t number = 0;
    int32_t count = 0;
    VisitInOrder(board, numbering, [&](int32_t visited) {
        ++count;
        if (visited != square)
            return false;
        number = count;
        return true;
    });
    return number;
}

int32_t PdnTextToSquare(const TBoard& board, const TPdnNotation& notation, std::string_view text)
{
    // At most four characters also means at most 9999, so the sum below cannot overflow.
    if (text.empty() || text.size() > 4)
        return -1;
    // The first character decides, not notation.Numeric, so a game usually written with letters
    // may also give its squares as numbers.
    if (text[0] >= '0' && text[0] <= '9') {
        int32_t number = 0;
        for (char c : text) {
            if (c < '0' || c > '9')
                return -1;
            number = number * 10 + (c - '0');
        }
        return PdnNumberToSquare(board, notation.Numbering, number);
    }
    std::string name(text);
    if (name[0] >= 'A' && name[0] <= 'Z')
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return NotationToSquare(board, name);
}

std::string PdnSquareText(const TBoard& board, const TPdnNotation& notation, int32_t square)
{
    if (notation.Numeric)
        return std::to_string(PdnSquareToNumber(board, notation.Numbering, square));
    return board.SquareNames[static_cast<size_t>(square)].Str();
}
