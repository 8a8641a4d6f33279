// A skin picture: six square tiles side by side, every pixel one of three inks.
#pragma once

#include "Mask.h"
#include "SkinTiles.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum class Ink : uint8_t { Black, Grey, White };

struct Rgb {
    uint8_t Red, Green, Blue;
};

Rgb InkColour(Ink ink);
Ink Opposite(Ink ink); // black for white, white for black

using Tile = TSkinTile;

class SkinStrip {
public:
    explicit SkinStrip(int tileSize);

    int TileSize() const { return TileSize_; }
    int Width() const { return TileSize_ * SkinTileCount; }
    int Height() const { return TileSize_; }
    Ink At(int x, int y) const { return Pixels_[static_cast<std::size_t>(y * Width() + x)]; }

    void FillTile(Tile tile, Ink ink);
    void Paint(Tile tile, const Mask& shape, Ink ink);

    // The number of pixels in which two tiles differ.
    int Difference(Tile a, Tile b) const;

private:
    Ink& Pixel(int x, int y) { return Pixels_[static_cast<std::size_t>(y * Width() + x)]; }

    int TileSize_;
    std::vector<Ink> Pixels_;
};
