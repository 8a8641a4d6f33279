// Board geometry: square codes, names and the neighbour table.
#include "Boards.h"

#include "Errors.h"

#include <string>

namespace {

// Read together with RowStep: entry d of both is one diagonal step. Directions d and (d + 2) % 4
// are opposites, which the capture search relies on to step back from prey.
constexpr int ColumnStep[DirectionCount] = {-1, +1, +1, -1};
constexpr int RowStep[DirectionCount] = {-1, -1, +1, +1};

void BuildNeighbours(TBoard& board)
{
    board.Neighbours.assign(static_cast<size_t>(DirectionCount * board.SquareCount), -1);
    int32_t index = 0;
    for (int d = 0; d < DirectionCount; ++d) {
        board.DirStart[static_cast<size_t>(d)] = index;
        for (int32_t k = 0; k < board.SquareCount; ++k, ++index) {
            TSquarePos pos;
            SquareToPos(board, k, pos);
            // A diagonal step changes column and row by one each, so the colour stays the same and
            // only the edges need checking.
            const TSquarePos next{pos.Column + ColumnStep[d], pos.Row + RowStep[d]};
            const bool inside = next.Column >= 0 && next.Column < board.Width && next.Row >= 0 &&
                                next.Row < board.Height;
            board.Neighbours[static_cast<size_t>(index)] = inside ? PosToSquare(board, next) : -1;
            board.Next[static_cast<size_t>(d)][static_cast<size_t>(k)] =
                static_cast<int8_t>(board.Neighbours[static_cast<size_t>(index)]);
        }
    }
}

// In each direction the code differences of the squares that have a neighbour there (no
// rectangular board needs more than two), and of those with a square two steps on (always one).
void BuildSteps(TBoard& board)
{
    // The sets are only added to here, so the steps must still be zeroed, as in a new board.
    TBoardSteps& steps = board.Steps;
    for (int d = 0; d < DirectionCount; ++d) {
        board.Jump[static_cast<size_t>(d)].fill(-1);
        int groups = 0;
        for (int32_t k = 0; k < board.SquareCount; ++k) {
            const int32_t n = board.Neighbours[static_cast<size_t>(board.DirStart[static_cast<size_t>(d)] + k)];
            if (n < 0)
                continue;
            // Kept without a sign, since the direction implies it: codes fall in directions 0 and
            // 1 and rise in 2 and 3.
            const int32_t delta = n > k ? n - k : k - n;
            int g = 0;
            // Finds the group with this difference or opens one. On 8x8 going up-right, a1 to b2
            // is 0 to 4 and b2 to c3 is 4 to 9, so the groups differ by 4 and 5; on an odd width
            // one group is enough.
            while (g < groups && steps.Delta[d][g] != delta)
                ++g;
            if (g == groups)
                steps.Delta[d][groups++] = delta;
            steps.Group[d][g] |= TWideSquareSet{1} << k;
            const int32_t n2 = board.Next[static_cast<size_t>(d)][static_cast<size_t>(n)];
            board.Jump[static_cast<size_t>(d)][static_cast<size_t>(k)] = static_cast<int8_t>(n2);
            if (n2 >= 0) {
                steps.JumpFrom[d] |= TWideSquareSet{1} << k;
                // Rewritten with the same value each time: two steps cross one row of either
                // parity, 4 + 5 = 9 on 8x8.
                steps.JumpDelta[d] = n2 > k ? n2 - k : k - n2;
            }
        }
    }
    for (int32_t k = 0; k < board.SquareCount; ++k)
        steps.All |= TWideSquareSet{1} << k;
}

}  // namespace

std::unique_ptr<TBoard> CreateBoard(int32_t width, int32_t height, int32_t a1Color)
{
    if (width < MinBoardSide || height < MinBoardSide || width > MaxBoardSide || height > MaxBoardSide)
        throw EInvalidBoard({TMessageCode::InvalidBoardSize, {std::to_string(width), std::to_string(height)}});
    // The unsigned cast turns negative values into large ones, so one comparison refuses them too.
    if (static_cast<uint32_t>(a1Color) > 1)
        throw EInvalidBoard(TMessage(TMessageCode::InvalidA1Color));

    auto board = std::make_unique<TBoard>();
    board->Width = width;
    board->Height = height;
    board->A1Color = a1Color;
    board->LetterNotation = 1;
    // On an even width both colourings mirror each other; the board always takes a1 dark.
    if (width % 2 == 0)
        board->A1Color = 1;
    // Halving rounds down when both sides are odd; the odd square out has a1's colour. 5x5 gives
    // 12, or 13 with a1 dark.
    board->SquareCount = width * height / 2;
    if (width % 2 == 1 && height % 2 == 1)
        board->SquareCount += board->A1Color;
    // A position holds one entry per square, then the side to move, then the king-move counter.
    board->PositionSize = board->SquareCount + 2;
    board->SideIndex = board->SquareCount;
    board->CounterIndex = board->SquareCount + 1;

    const int32_t firstRowCount = width / 2 + (width % 2 == 1 ? board->A1Color : 0);
    board->FirstRowEnd = firstRowCount - 1;
    // On an odd width rows alternate between two counts, so an even height ends on the other one:
    // 5x4 with a1 dark has 3 squares in the first row and 2 in the last, which starts at code 8.
    const int32_t lastRowCount =
        (height % 2 == 1 || width % 2 == 0) ? firstRowCount : width - firstRowCount;
    board->LastRowStart = board->SquareCount - lastRowCount;

    // Needs the size, colour and square count set above; BuildSteps then reads the tables filled
    // here.
    BuildNeighbours(*board);
    BuildSteps(*board);
    board->SquareNames.resize(static_cast<size_t>(board->SquareCount));
    for (int32_t k = 0; k < board->SquareCount; ++k)
        SquareToNotation(*board, k, board->SquareNames[static_cast<size_t>(k)]);
    return board;
}

void SquareToPos(const TBoard& board, int32_t square, TSquarePos& pos)
{
    if (square < 0 || square >= board.SquareCount)
        throw EInvalidCode({TMessageCode::InvalidSquareCode, {std::to_string(square)}});
    // Each code stands for a pair of cells counted row by row, just one of them playable. On 8x8
    // code 4 gives cell 8, a2, which is not playable, so cell 9, b2, is taken.
    int32_t linear = 2 * square;
    pos = {linear % board.Width, linear / board.Width};
    if (!IsPlayable(board, pos)) {
        ++linear;
        pos = {linear % board.Width, linear / board.Width};
    }
}

int32_t PosToSquare(const TBoard& board, const TSquarePos& pos)
{
    // The division drops which cell of the pair was given, so an unplayable cell gets its
    // partner's code; callers check playability and edges first.
    return (pos.Column + pos.Row * board.Width) / 2;
}

int32_t IsPlayable(const TBoard& board, const TSquarePos& pos)
{
    // The low bit of the xor is the parity of column plus row, flipped when a1 is dark.
    return (pos.Column ^ pos.Row ^ board.A1Color) & 1;
}

void PosToNotation(const TBoard&, const TSquarePos& pos, TSquareName& name)
{
    // 97 is the letter a in ASCII, so columns 0 to 13 become a to n.
    std::string text(1, static_cast<char>(97 + pos.Column));
    text += std::to_string(pos.Row + 1);
    name.Length = static_cast<uint8_t>(text.size() < name.Chars.size() ? text.size() : name.Chars.size());
    for (size_t i = 0; i < name.Length; ++i)
        name.Chars[i] = text[i];
}

void SquareToNotation(const TBoard& board, int32_t square, TSquareName& name)
{
    TSquarePos pos;
    SquareToPos(board, square, pos);
    PosToNotation(board, pos, name);
}

void MakePos(int32_t column, int32_t row, TSquarePos& pos)
{
    pos = {column, row};
}
