// Reading and writing PDN's FEN tag.
#include "PdnFen.h"

#include "Fen.h"

#include <vector>

namespace {

// Dots are dropped at the back only, which takes care of the optional final dot of a FEN.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '.'))
        s.remove_suffix(1);
    return s;
}

// Empty parts are kept, so "W::B1" gives three and an empty text gives one. The parts are views
// into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t end = text.find(separator);
        parts.push_back(Trim(text.substr(0, end)));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + 1);
    }
}

// position must start empty: a square already filled is refused, whichever side holds it, so "5,5"
// and "1-4,3" both fail. item serves only the message.
bool PlacePiece(const TGame& game, int32_t square, bool white, bool king, TBoardState& position,
                std::string_view item, TMessage& reason)
{
    if (position[square] != 0) {
        reason = {TMessageCode::PdnFenTwice, {std::string(item)}};
        return false;
    }
    position[square] = PieceCode(game, white, king);
    return true;
}

// "K" before a square marks a king. A lower-case "k" does too, unless a row number follows it on a
// board wide enough to have a column k: "k1" is then the square k1, as we write it.
bool IsKingMark(const TBoard& board, std::string_view item)
{
    // Column k has index 10, so a board needs at least 11 columns to have it. At width 10, "k1" is
    // a king on square 1; at width 12 it is the square k1.
    constexpr int32_t ColumnK = 'k' - 'a';
    // Reads the first character unchecked: the caller must have skipped empty items.
    if (item[0] == 'K')
        return true;
    if (item[0] != 'k')
        return false;
    const bool rowFollows = item.size() > 1 && item[1] >= '0' && item[1] <= '9';
    return !rowFollows || board.Width <= ColumnK;
}

// One side's list: "K13,5,21-24".
bool ReadList(const TGame& game, const TPdnNotation& notation, std::string_view list, bool white,
              TBoardState& position, TMessage& reason)
{
    const TBoard& board = *game.Board;
    // A side without pieces has an empty list, which splits into one empty item and is skipped, so
    // it is no error.
    for (std::string_view item : Split(list, ',')) {
        if (item.empty())
            continue;
        const bool king = IsKingMark(board, item);
        // The mark is cut off before the dash is looked for, so "K1-3" puts kings on 1, 2 and 3.
        const std::string_view squares = king ? item.substr(1) : item;
        const size_t dash = squares.find('-');
        const int32_t first = PdnTextToSquare(board, notation, squares.substr(0, dash));
        if (first < 0) {
            reason = {TMessageCode::PdnFenBadSquare, {std::string(item)}};
            return false;
        }
        if (dash == std::string_view::npos) {
            if (!PlacePiece(game, first, white, king, position, item, reason))
                return false;
            continue;
        }
        // A range of numbers, such as 1-12.
        const int32_t from = PdnSquareToNumber(board, notation.Numbering, first);
        const int32_t lastSquare = PdnTextToSquare(board, notation, squares.substr(dash + 1));
        // An unreadable last square counts as 0, below the numbers, which start at 1, so the test
        // for a backward range refuses it too.
        const int32_t to = lastSquare < 0 ? 0 : PdnSquareToNumber(board, notation.Numbering, lastSquare);
        // Only numbers can form a range: "a1-c3" is refused even where both names are squares.
        // "5-5" passes and places one piece.
        if (squares[0] < '0' || squares[0] > '9' || to < from) {
            reason = {TMessageCode::PdnFenBadSquare, {std::string(item)}};
            return false;
        }
        // The range runs over the notation's numbers, each turned into a square separately, since
        // their order need not be that of the board's squares.
        for (int32_t number = from; number <= to; ++number) {
            if (!PlacePiece(game, PdnNumberToSquare(board, notation.Numbering, number), white, king, position,
                            item, reason))
                return false;
        }
    }
    return true;
}

}  // namespace

bool ReadPdnFen(const TGame& game, const TPdnNotation& notation, std::string_view fen,
                TBoardState& position, TMessage& reason)
{
    // PlacePiece takes any non-zero square as occupied, so whatever the caller left in position
    // must go first.
    position = TBoardState{};
    const std::vector<std::string_view> fields = Split(Trim(fen), ':');
    // The side to move and two lists are the least accepted; further fields are allowed.
    if (fields.size() < 3) {
        reason = {TMessageCode::PdnFenFields};
        return false;
    }
    if (fields[0] != "W" && fields[0] != "B") {
        reason = {TMessageCode::PdnFenSide};
        return false;
    }
    // The lists may come in either order, and two lists of one colour add up.
    for (size_t i = 1; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        if (field.empty() || (field[0] != 'W' && field[0] != 'B'))
            continue;  // fields we do not use
        // The comparison with FirstMoverIsBlack below swaps the colours when it is set: PDN's W
        // list then fills the black pieces, and its B list the white ones.
        const bool pdnWhite = field[0] == 'W';
        if (!ReadList(game, notation, field.substr(1), pdnWhite != notation.FirstMoverIsBlack, position, reason))
            return false;
    }
    const bool pdnWhiteToMove = fields[0] == "W";
    // The side byte is 0 for white and 1 for black. With FirstMoverIsBlack, "W" gives true !=
    // true, so 1: black is to move.
    position[game.Board->SideIndex] = pdnWhiteToMove != notation.FirstMoverIsBlack ? 0 : 1;
    position[game.Board->CounterIndex] = 0;
    return true;
}

std::string WritePdnFen(const TGame& game, const TPdnNotation& notation, const TBoardState& position)
{
    // Square names with unswapped colours need nothing special here, so the program's own FEN
    // writer does the work.
    if (!notation.Numeric && !notation.FirstMoverIsBlack)
        return WriteFen(game, position);
    const TBoard& board = *game.Board;
    const bool whiteToMove = position[board.SideIndex] == 0;
    // The same swap as in ReadPdnFen, turned round: black to move is written "W" when
    // FirstMoverIsBlack is set.
    std::string fen = whiteToMove != notation.FirstMoverIsBlack ? "W" : "B";
    // Each PDN colour's list in numbering order.
    for (const bool pdnWhite : {true, false}) {
        const bool white = pdnWhite != notation.FirstMoverIsBlack;
        // The colour letter is written even when no piece follows, so the text keeps the three
        // fields ReadPdnFen asks for.
        fen += pdnWhite ? ":W" : ":B";
        const char* separator = "";
        for (int32_t number = 1; number <= board.SquareCount; ++number) {
            const int32_t square = PdnNumberToSquare(board, notation.Numbering, number);
            // Empty squares and the other side's pieces match neither code and are passed over.
            // Neighbouring numbers are listed one by one, not joined into ranges.
            const bool king = position[square] == PieceCode(game, white, true);
            if (!king && position[square] != PieceCode(game, white, false))
                continue;
            fen += separator;
            fen += king ? "K" : "";
            fen += PdnSquareText(board, notation, square);
            // Set only after a piece has been written, so no comma follows the colour letter.
            separator = ",";
        }
    }
    return fen;
}
