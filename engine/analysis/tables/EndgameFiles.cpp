// Endgame tables on disk, with a header and a checksum.
#include "EndgameFiles.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <functional>
#include <fstream>
#include <system_error>
#include <thread>

namespace Analysis {

namespace {

constexpr std::array<char, 8> Magic = {'Z', 'R', 'V', 'N', 'E', 'G', 'T', 'B'};
// Raised whenever what a byte means changes, so that older files are built again.
constexpr uint8_t FormatVersion = 1;

// The header's bytes: magic, version, board, rules, size, the number of position bytes.
std::vector<uint8_t> Header(const TEndgameTables& tables)
{
    std::vector<uint8_t> header(Magic.begin(), Magic.end());
    header.push_back(FormatVersion);
    header.push_back(static_cast<uint8_t>(tables.Width()));
    header.push_back(static_cast<uint8_t>(tables.Height()));
    header.push_back(static_cast<uint8_t>(tables.A1Color()));
    for (int i = 0; i < RuleCount; ++i)
        header.push_back(RuleByte(tables.Rules(), i));
    header.push_back(static_cast<uint8_t>(tables.Size().Pieces));
    header.push_back(static_cast<uint8_t>(tables.Size().MenAtMost));
    const uint64_t count = tables.Data().size();
    for (int shift = 0; shift < 64; shift += 8)
        header.push_back(static_cast<uint8_t>(count >> shift));
    return header;
}

// FNV-1a over 64-bit words, then the bytes left over.
uint64_t Checksum(const std::vector<uint8_t>& header, const TTableBytes& data)
{
    constexpr uint64_t prime = 0x100'0000'01B3ull;
    uint64_t hash = 0xCBF2'9CE4'8422'2325ull;
    for (const uint8_t byte : header)
        hash = (hash ^ byte) * prime;
    size_t i = 0;
    for (; i + 8 <= data.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, data.data() + i, sizeof word);
        hash = (hash ^ word) * prime;
    }
    for (; i < data.size(); ++i)
        hash = (hash ^ data[i]) * prime;
    return hash;
}

std::array<uint8_t, 8> Bytes(uint64_t value)
{
    std::array<uint8_t, 8> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}

// The position bytes go to and from the file in pieces of this size, so that a stop is noticed
// within a piece's time, well under a millisecond.
constexpr size_t PieceBytes = size_t{1} << 20;

template <typename TBytes>
bool Write(std::ofstream& out, const TBytes& bytes, const std::atomic<bool>* stop = nullptr)
{
    for (size_t at = 0; at < bytes.size(); at += PieceBytes) {
        if (stop != nullptr && stop->load(std::memory_order_relaxed))
            return false;
        out.write(reinterpret_cast<const char*>(bytes.data() + at),
                  static_cast<std::streamsize>(std::min(PieceBytes, bytes.size() - at)));
    }
    return static_cast<bool>(out);
}

template <typename TBytes>
bool Read(std::ifstream& in, TBytes& bytes, const std::atomic<bool>* stop = nullptr)
{
    for (size_t at = 0; at < bytes.size() && in; at += PieceBytes) {
        if (stop != nullptr && stop->load(std::memory_order_relaxed))
            return false;
        in.read(reinterpret_cast<char*>(bytes.data() + at),
                static_cast<std::streamsize>(std::min(PieceBytes, bytes.size() - at)));
    }
    return static_cast<bool>(in);
}

}  // namespace

std::string EndgameFileName(const TGame& game, TTableSize size)
{
    std::string rules;
    for (int i = 0; i < RuleCount; ++i)
        rules += static_cast<char>('0' + RuleByte(game.Rules(), i));
    return "endgames-" + std::to_string(game.Board->Width) + "x" + std::to_string(game.Board->Height) + "-" +
           (game.Board->A1Color != 0 ? "dark" : "light") + "-" + rules + "-" + std::to_string(size.Pieces) + "-" +
           std::to_string(size.MenAtMost) + ".bin";
}

bool SaveEndgames(const TEndgameTables& tables, const std::filesystem::path& path, const std::atomic<bool>* stop)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // A name of its own, so that processes writing the same tables at once do not mix them.
    const size_t unique = std::hash<std::thread::id>{}(std::this_thread::get_id()) ^
                          static_cast<size_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::filesystem::path partial = path;
    partial += ".";
    partial += std::to_string(unique);
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const std::vector<uint8_t> header = Header(tables);
        if (!out || !Write(out, header) || !Write(out, tables.Data(), stop) ||
            !Write(out, Bytes(Checksum(header, tables.Data())))) {
            out.close();
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    std::filesystem::rename(partial, path, error);
    if (error)
        std::filesystem::remove(partial, error);
    return !error;
}

bool LoadEndgames(TEndgameTables& tables, const std::filesystem::path& path, const std::atomic<bool>* stop)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> expected = Header(tables);
    std::vector<uint8_t> header(expected.size());
    std::array<uint8_t, 8> checksum{};
    if (!in || !Read(in, header) || header != expected || !Read(in, tables.Data(), stop) || !Read(in, checksum))
        return false;
    // Nothing may follow the checksum.
    if (in.peek() != std::ifstream::traits_type::eof())
        return false;
    return checksum == Bytes(Checksum(header, tables.Data()));
}

}  // namespace Analysis
