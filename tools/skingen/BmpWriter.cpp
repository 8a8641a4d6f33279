#include "BmpWriter.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

constexpr uint32_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t PixelsPerMetre = 2835; // 72 dpi

void PutU16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// The palette index of an ink; the rest of the palette stays black and unused.
uint8_t PaletteIndex(Ink ink) { return static_cast<uint8_t>(ink); }

std::vector<uint8_t> PixelRow(const SkinStrip& strip, int y, int bitsPerPixel, uint32_t rowBytes)
{
    std::vector<uint8_t> row(rowBytes, 0);
    for (int x = 0; x < strip.Width(); ++x) {
        const Ink ink = strip.At(x, y);
        const auto column = static_cast<std::size_t>(x);
        switch (bitsPerPixel) {
        case 24: {
            const Rgb colour = InkColour(ink);
            row[column * 3] = colour.Blue;
            row[column * 3 + 1] = colour.Green;
            row[column * 3 + 2] = colour.Red;
            break;
        }
        case 8: row[column] = PaletteIndex(ink); break;
        case 4: row[column / 2] |= static_cast<uint8_t>(PaletteIndex(ink) << (x % 2 == 0 ? 4 : 0)); break;
        }
    }
    return row;
}

} // namespace

bool WriteBmp(const std::string& path, const SkinStrip& strip, int bitsPerPixel)
{
    if (bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24)
        return false;
    const uint32_t paletteEntries = bitsPerPixel == 24 ? 0 : 1u << bitsPerPixel;
    const auto width = static_cast<uint32_t>(strip.Width());
    const auto height = static_cast<uint32_t>(strip.Height());
    const uint32_t rowBytes = (width * static_cast<uint32_t>(bitsPerPixel) + 31) / 32 * 4;
    const uint32_t imageSize = rowBytes * height;
    const uint32_t pixelOffset = FileHeaderSize + InfoHeaderSize + paletteEntries * 4;

    std::vector<uint8_t> file;
    file.reserve(pixelOffset + imageSize);
    // BITMAPFILEHEADER
    file.push_back('B');
    file.push_back('M');
    PutU32(file, pixelOffset + imageSize);
    PutU32(file, 0);
    PutU32(file, pixelOffset);
    // BITMAPINFOHEADER; a positive height means the rows are stored bottom-up
    PutU32(file, InfoHeaderSize);
    PutU32(file, width);
    PutU32(file, height);
    PutU16(file, 1);
    PutU16(file, static_cast<uint32_t>(bitsPerPixel));
    PutU32(file, 0); // BI_RGB, uncompressed
    PutU32(file, imageSize);
    PutU32(file, PixelsPerMetre);
    PutU32(file, PixelsPerMetre);
    PutU32(file, paletteEntries);
    PutU32(file, 0);
    // Palette entries are blue, green, red, reserved.
    for (uint32_t index = 0; index < paletteEntries; ++index) {
        const Rgb colour = index <= static_cast<uint32_t>(Ink::White) ? InkColour(static_cast<Ink>(index)) : Rgb{0, 0, 0};
        file.push_back(colour.Blue);
        file.push_back(colour.Green);
        file.push_back(colour.Red);
        file.push_back(0);
    }
    for (int y = strip.Height() - 1; y >= 0; --y) {
        const std::vector<uint8_t> row = PixelRow(strip, y, bitsPerPixel, rowBytes);
        file.insert(file.end(), row.begin(), row.end());
    }

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}
