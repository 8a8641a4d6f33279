// The training positions' file: a header naming the board, then fixed-size records.
#include "PositionFile.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace {

constexpr char Magic[4] = {'Z', 'R', 'V', 'P'};

// Game number, result, score, then the squares, the side to move and the king-move counter.
size_t RecordBytes(const TBoard& board)
{
    // Seven fixed bytes come before the board's own, which run from 0 to CounterIndex inclusive,
    // hence the + 1. With a CounterIndex of 65 a record takes 7 + 66 = 73 bytes.
    return 4 + 1 + 2 + static_cast<size_t>(board.CounterIndex + 1);
}

// Eight bytes in all. Reading compares them whole, so a change to any of them makes files already
// written unreadable.
std::string Header(const TBoard& board)
{
    std::string header(Magic, sizeof Magic);
    header += static_cast<char>(board.Width);
    header += static_cast<char>(board.Height);
    header += static_cast<char>(board.A1Color);
    header += '\0';
    return header;
}

}  // namespace

void AppendPositions(const std::string& path, const TBoard& board, const std::vector<TTrainingPosition>& positions)
{
    std::ifstream existing(path, std::ios::binary);
    // A missing file and an empty one both count as new. This must be settled before the append
    // stream opens, because that creates the file.
    const bool fresh = !existing || existing.peek() == std::ifstream::traits_type::eof();
    existing.close();
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (fresh)
        out << Header(board);
    std::string record(RecordBytes(board), '\0');
    for (const TTrainingPosition& p : positions) {
        for (int i = 0; i < 4; ++i)
            record[static_cast<size_t>(i)] = static_cast<char>((p.Game >> (8 * i)) & 0xFF);
        record[4] = static_cast<char>(p.Result);
        // Going through uint16_t keeps the sign out of the shift below: -2 becomes 0xFFFE, stored
        // as 0xFE, 0xFF.
        record[5] = static_cast<char>(static_cast<uint16_t>(p.Score) & 0xFF);
        record[6] = static_cast<char>(static_cast<uint16_t>(p.Score) >> 8);
        std::memcpy(record.data() + 7, p.Position.Bytes.data(), record.size() - 7);
        out << record;
    }
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// Appends without clearing, so several files can be gathered in one vector. Records read before an
// error stay in it.
void ReadPositions(const std::string& path, const TBoard& board, std::vector<TTrainingPosition>& positions)
{
    std::ifstream in(path, std::ios::binary);
    std::string header(Header(board).size(), '\0');
    if (!in.read(header.data(), static_cast<std::streamsize>(header.size())))
        throw std::runtime_error("cannot read " + path);
    if (header != Header(board))
        throw std::runtime_error(path + " holds positions of another board");
    std::string record(RecordBytes(board), '\0');
    while (in.read(record.data(), static_cast<std::streamsize>(record.size()))) {
        TTrainingPosition p;
        // The cast to unsigned char stops a byte of 0x80 or more from being sign-extended over the
        // higher bytes. The OR relies on Game starting at 0.
        for (int i = 0; i < 4; ++i)
            p.Game |= static_cast<uint32_t>(static_cast<unsigned char>(record[static_cast<size_t>(i)])) << (8 * i);
        p.Result = static_cast<int8_t>(record[4]);
        p.Score = static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned char>(record[5]) |
                                                             (static_cast<unsigned char>(record[6]) << 8)));
        std::memcpy(p.Position.Bytes.data(), record.data() + 7, record.size() - 7);
        positions.push_back(p);
    }
    // A clean end is a read that meets the end of the file with no bytes taken. If 10 bytes of a
    // 73-byte record remain, gcount is 10 and the file is refused.
    if (!in.eof() || in.gcount() != 0)
        throw std::runtime_error(path + " ends in the middle of a position");
}
