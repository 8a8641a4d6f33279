// The learned weights' file: little-endian fields, the values, and a checksum of all before it.
#include "LearnedWeights.h"

#include "Regions.h"

#include <stdexcept>

namespace Analysis {

namespace {

// Turns learned weights into bytes and back, and works out how many regions and values a kind of
// game needs. WriteLearnedWeights and ReadLearnedWeights go through the same fields in the same
// order and widths, so a change to one needs the same change in the other, and in HeaderBytes if
// the header's size changes. Reading checks the sizes before it takes the values, and leaves
// through Refuse's exception at the first thing that does not fit. The region count is worked out
// again from the board and compared with the stored one.
constexpr char Magic[4] = {'Z', 'R', 'V', 'W'};
constexpr uint32_t Version = 1;
// Magic, version, width, height, a1, flags, region columns and rows, region count, term count,
// full board, value count.
constexpr size_t HeaderBytes = 4 + 4 + 4 + 2 + 2 + 2 + 2 + 4;
constexpr size_t ChecksumBytes = 8;

// FNV-1a: enough to tell a damaged file, not meant against a forged one.
uint64_t Checksum(const std::string& bytes, size_t length)
{
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < length; ++i) {
        // Through unsigned char, since a plain char may be signed, and a byte from 0x80 up would
        // then flip the upper bits of the hash as well.
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Appends the lowest bytes of value, least first, whatever the machine's own order: 0x0102 in two
// bytes gives 02 01. Higher bytes are dropped without notice, so value must fit the width.
void Put(std::string& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

class TReader {
public:
    explicit TReader(const std::string& bytes) : Bytes(bytes) {}
    // Does not test for the end of the bytes; the caller must have checked that enough are left.
    uint64_t Take(int bytes)
    {
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<uint64_t>(static_cast<unsigned char>(Bytes[At++])) << (8 * i);
        return value;
    }

private:
    const std::string& Bytes;
    // Starts just past the magic, which LooksLikeLearnedWeights compares.
    size_t At = 4;
};

[[noreturn]] void Refuse(const std::string& why)
{
    throw std::invalid_argument("learned weights refused: " + why);
}

int32_t RegionCountFor(const TWeightsKind& kind)
{
    // The sides come from single bytes of a file and may be anything up to 255, so they are
    // checked before a board is made from them.
    if (kind.Width < MinBoardSide || kind.Width > MaxBoardSide || kind.Height < MinBoardSide ||
        kind.Height > MaxBoardSide || (kind.A1Color != 0 && kind.A1Color != 1))
        Refuse("made for a board this program does not have");
    const auto board = CreateBoard(kind.Width, kind.Height, kind.A1Color);
    if (!TRegionLayout::Fits(*board))
        Refuse("made for a board whose regions cannot be seen from both sides");
    return TRegionLayout(*board).Count();
}

}  // namespace

TWeightsKind KindOf(const TBoard& board, const TRules& rules)
{
    // The values must follow the order of TWeightsKind's fields. Giveaway is the reverse of
    // TakeAllWin.
    return {board.Width, board.Height, board.A1Color, rules.LongMam, !rules.TakeAllWin};
}

std::string Describe(const TWeightsKind& kind)
{
    return std::to_string(kind.Width) + "x" + std::to_string(kind.Height) + ", a1 " +
           (kind.A1Color == 1 ? "dark" : "light") + (kind.Flying ? ", flying kings" : ", short kings") +
           (kind.Giveaway ? ", giveaway" : "");
}

int32_t TLearnedWeights::FeatureCount(int32_t regionCount)
{
    return regionCount * RegionStates + TermCount;
}

int32_t TLearnedWeights::FeatureCount() const
{
    return FeatureCount(RegionCount);
}

TLearnedWeights EmptyWeights(const TWeightsKind& kind, int32_t fullBoard)
{
    TLearnedWeights weights;
    weights.Kind = kind;
    weights.RegionCount = RegionCountFor(kind);
    weights.FullBoard = fullBoard;
    // Two values to a feature: the evaluator reads the opening one at 2 * feature and the ending
    // one right after it.
    weights.Values.assign(static_cast<size_t>(2 * weights.FeatureCount()), 0);
    return weights;
}

std::string WriteLearnedWeights(const TLearnedWeights& weights)
{
    std::string out(Magic, sizeof Magic);
    Put(out, Version, 4);
    Put(out, static_cast<uint64_t>(weights.Kind.Width), 1);
    Put(out, static_cast<uint64_t>(weights.Kind.Height), 1);
    Put(out, static_cast<uint64_t>(weights.Kind.A1Color), 1);
    // Bit 0 is flying kings and bit 1 giveaway, so both together give 3, the highest value the
    // reader accepts.
    Put(out, (weights.Kind.Flying ? 1u : 0u) | (weights.Kind.Giveaway ? 2u : 0u), 1);
    Put(out, RegionColumns, 1);
    Put(out, RegionRows, 1);
    Put(out, static_cast<uint64_t>(weights.RegionCount), 2);
    Put(out, TermCount, 2);
    Put(out, static_cast<uint64_t>(weights.FullBoard), 2);
    Put(out, weights.Values.size(), 4);
    // Negative values go as two's complement: -3 is stored as FD FF, read as 65533 and cast back
    // to -3.
    for (const int16_t value : weights.Values)
        Put(out, static_cast<uint16_t>(value), 2);
    // The sum is worked out before Put appends anything, so it covers all the bytes but its own.
    Put(out, Checksum(out, out.size()), 8);
    return out;
}

bool LooksLikeLearnedWeights(const std::string& bytes)
{
    // Bytes shorter than the magic compare as unequal, so an empty string gives false.
    return bytes.compare(0, sizeof Magic, Magic, sizeof Magic) == 0;
}

TLearnedWeights ReadLearnedWeights(const std::string& bytes)
{
    if (!LooksLikeLearnedWeights(bytes))
        Refuse("not a weights file");
    // Makes sure the header can be taken whole before the reader starts on it.
    if (bytes.size() < HeaderBytes + ChecksumBytes)
        Refuse("cut short");
    TReader reader(bytes);
    // Tested before the other fields, whose meaning depends on the version.
    if (const uint64_t version = reader.Take(4); version != Version)
        Refuse("version " + std::to_string(version) + ", this program reads version " + std::to_string(Version));
    TLearnedWeights weights;
    weights.Kind.Width = static_cast<int32_t>(reader.Take(1));
    weights.Kind.Height = static_cast<int32_t>(reader.Take(1));
    weights.Kind.A1Color = static_cast<int32_t>(reader.Take(1));
    const uint64_t flags = reader.Take(1);
    weights.Kind.Flying = (flags & 1) != 0;
    weights.Kind.Giveaway = (flags & 2) != 0;
    const uint64_t columns = reader.Take(1);
    const uint64_t rows = reader.Take(1);
    weights.RegionCount = static_cast<int32_t>(reader.Take(2));
    const uint64_t terms = reader.Take(2);
    weights.FullBoard = static_cast<int32_t>(reader.Take(2));
    const uint64_t count = reader.Take(4);
    if (flags > 3 || columns != RegionColumns || rows != RegionRows || terms != TermCount)
        Refuse("made for other features than this program's");
    if (weights.RegionCount != RegionCountFor(weights.Kind))
        Refuse("made for another cut of the board into regions");
    // The evaluator divides by FullBoard, so 0 is refused. Holding count to the number the regions
    // call for also bounds the resize below.
    if (weights.FullBoard < 1 || count != static_cast<uint64_t>(2 * weights.FeatureCount()))
        Refuse("the sizes do not agree");
    // The length must match exactly: with the 24 header bytes, 10 values would need 24 + 20 + 8 =
    // 52 bytes. After this the values and the checksum can be taken without running past the end.
    if (bytes.size() != HeaderBytes + 2 * count + ChecksumBytes)
        Refuse(bytes.size() < HeaderBytes + 2 * count + ChecksumBytes ? "cut short" : "longer than its values");
    weights.Values.resize(count);
    for (int16_t& value : weights.Values)
        value = static_cast<int16_t>(static_cast<uint16_t>(reader.Take(2)));
    // The reader now stands at the checksum. As it is compared last, damage in the header may be
    // reported as one of the earlier refusals instead.
    if (reader.Take(8) != Checksum(bytes, bytes.size() - ChecksumBytes))
        Refuse("damaged (the checksum does not agree)");
    return weights;
}

}  // namespace Analysis
