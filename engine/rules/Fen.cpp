// Positions read from and written as FEN text.
#include "Fen.h"

#include <vector>

namespace {

// The parts are views into text, so they stay valid only as long as its characters do. There is
// one part more than there are separators: empty text gives one empty part, and "a,,b" gives "a",
// "" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Column and row of a name, or false when it is not a letter followed by a plain number.
bool ParseName(std::string_view name, TSquarePos& pos)
{
    // At most two digits are let through, so number cannot pass 99 and cannot overflow. Whether
    // the square exists on a board is left to the callers.
    if (name.size() < 2 || name.size() > 3 || name[0] < 'a' || name[0] > 'z')
        return false;
    // A first digit of 1 to 9 refuses "a0" and "a01", which keeps the row from going negative.
    if (name[1] < '1' || name[1] > '9')
        return false;
    int32_t number = 0;
    for (size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return false;
        number = number * 10 + (name[i] - '0');
    }
    // Both parts count from zero: "c3" becomes column 2, row 2, and "n14" column 13, row 13.
    pos = {name[0] - 'a', number - 1};
    return true;
}

// Adds one colour's list to position without clearing it, and stops at the first bad item, with
// the pieces before it already placed.
bool ParsePieces(const TGame& game, std::string_view list, bool white, TBoardState& position,
                 TMessage& error)
{
    // Split would turn an empty list into one empty item, which ParseName refuses, so a side
    // without pieces is accepted here.
    if (list.empty())
        return true;
    for (std::string_view item : Split(list, ',')) {
        bool king = false;
        std::string_view name = item;
        // Only a capital K marks a king; column letters are lower case, so "k1" is still a square
        // name.
        if (!name.empty() && name[0] == 'K') {
            king = true;
            name.remove_prefix(1);
        }
        TSquarePos pos;
        if (!ParseName(name, pos)) {
            error = {TMessageCode::FenBadPiece, {std::string(item)}};
            return false;
        }
        const TBoard& board = *game.Board;
        // The bounds are checked before IsPlayable and PosToSquare are asked about the square.
        if (pos.Column >= board.Width || pos.Row >= board.Height) {
            error = {TMessageCode::FenOffBoard,
                     {std::string(name), std::to_string(board.Width), std::to_string(board.Height)}};
            return false;
        }
        if (!IsPlayable(board, pos)) {
            error = {TMessageCode::FenLightSquare, {std::string(name)}};
            return false;
        }
        const int32_t square = PosToSquare(board, pos);
        // Both lists fill the same position, so this catches a square repeated within one list as
        // well as one claimed by both colours.
        if (position[square] != 0) {
            error = {TMessageCode::FenSquareTwice, {std::string(name)}};
            return false;
        }
        position[square] = PieceCode(game, white, king);
    }
    return true;
}

}  // namespace

int32_t NotationToSquare(const TBoard& board, std::string_view name)
{
    TSquarePos pos;
    if (!ParseName(name, pos) || pos.Column >= board.Width || pos.Row >= board.Height ||
        !IsPlayable(board, pos))
        return -1;
    return PosToSquare(board, pos);
}

bool ParseFen(const TGame& game, std::string_view fen, TBoardState& position, TMessage& error)
{
    // ParsePieces takes a non-zero byte for an occupied square, so leftovers of an earlier
    // position would be reported as duplicates.
    position = TBoardState{};
    const std::vector<std::string_view> fields = Split(fen, ':');
    if (fields.size() != 3) {
        error = {TMessageCode::FenFields, {std::string(fen)}};
        return false;
    }
    if (fields[0] != "W" && fields[0] != "B") {
        error = {TMessageCode::FenSide, {std::string(fields[0])}};
        return false;
    }
    // The colour letter must be there even when its list is empty, and White's list must come
    // first. This also makes substr(1) below valid.
    if (fields[1].empty() || fields[1][0] != 'W' || fields[2].empty() || fields[2][0] != 'B') {
        error = {TMessageCode::FenLists, {std::string(fen)}};
        return false;
    }
    if (!ParsePieces(game, fields[1].substr(1), true, position, error) ||
        !ParsePieces(game, fields[2].substr(1), false, position, error))
        return false;
    position[game.Board->SideIndex] = fields[0] == "W" ? 0 : 1;
    position[game.Board->CounterIndex] = 0;
    return true;
}

// The king-move counter is not written, so a position read back through ParseFen starts again at
// 0. A board without pieces and White to move gives "W:W:B".
std::string WriteFen(const TGame& game, const TBoardState& position)
{
    const TBoard& board = *game.Board;
    std::string fen = position[board.SideIndex] == 0 ? "W" : "B";
    const auto list = [&](char colour, int8_t man, int8_t king) {
        fen += ':';
        fen += colour;
        bool first = true;
        // Stopping at SquareCount keeps the loop to the square bytes.
        for (int32_t k = 0; k < board.SquareCount; ++k) {
            if (position[k] != man && position[k] != king)
                continue;
            if (!first)
                fen += ',';
            first = false;
            if (position[k] == king)
                fen += 'K';
            fen += board.SquareNames[static_cast<size_t>(k)].View();
        }
    };
    list('W', game.WhiteMan, game.WhiteKing);
    list('B', game.BlackMan, game.BlackKing);
    return fen;
}
