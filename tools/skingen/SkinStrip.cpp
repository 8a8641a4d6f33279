/*
 * Holds a strip of tiles as one row-by-row array of inks, which starts grey, is filled or
 * stencilled one tile at a time, and can be compared tile against tile.
 */
#include "SkinStrip.h"

Rgb InkColour(Ink ink)
{
    switch (ink) {
    case Ink::Black: return {0, 0, 0};
    case Ink::Grey: return {128, 128, 128};
    case Ink::White: return {255, 255, 255};
    }
    return {0, 0, 0};
}

// Grey also gives White, since only White turns to Black.
Ink Opposite(Ink ink) { return ink == Ink::White ? Ink::Black : Ink::White; }

SkinStrip::SkinStrip(int tileSize)
    : TileSize_(tileSize), Pixels_(static_cast<std::size_t>(tileSize * SkinTileCount * tileSize), Ink::Grey)
{
}

void SkinStrip::FillTile(Tile tile, Ink ink)
{
    for (int y = 0; y < TileSize_; ++y)
        for (int x = 0; x < TileSize_; ++x)
            Pixel(tile * TileSize_ + x, y) = ink;
}

// Pixels outside the shape keep their ink, so shapes painted later lie over earlier ones.
void SkinStrip::Paint(Tile tile, const Mask& shape, Ink ink)
{
    for (int y = 0; y < TileSize_; ++y)
        for (int x = 0; x < TileSize_; ++x)
            if (shape.At(x, y))
                Pixel(tile * TileSize_ + x, y) = ink;
}

int SkinStrip::Difference(Tile a, Tile b) const
{
    int count = 0;
    for (int y = 0; y < TileSize_; ++y)
        for (int x = 0; x < TileSize_; ++x)
            if (At(a * TileSize_ + x, y) != At(b * TileSize_ + x, y))
                ++count;
    return count;
}
