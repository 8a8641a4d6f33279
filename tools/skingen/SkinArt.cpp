#include "SkinArt.h"

namespace {

constexpr Ink PieceInks[] = {Ink::White, Ink::Black};
constexpr Tile Men[] = {WhiteManTile, BlackManTile};
constexpr Tile Kings[] = {WhiteKingTile, BlackKingTile};

// The two plain squares; piece tiles keep the strip's grey ground.
SkinStrip EmptyStrip(int tileSize)
{
    SkinStrip strip(tileSize);
    strip.FillTile(LightSquareTile, Ink::White);
    return strip;
}

// A shape in the opposite ink with its inside in the piece's ink: an outlined piece.
void PaintOutlined(SkinStrip& strip, Tile tile, const Mask& shape, const Mask& inside, Ink body)
{
    strip.Paint(tile, shape, Opposite(body));
    strip.Paint(tile, inside, body);
}

void PaintOutlined(SkinStrip& strip, Tile tile, const Mask& shape, Ink body)
{
    PaintOutlined(strip, tile, shape, shape.Eroded(), body);
}

// A disc centred on the tile, its radius given in half pixels.
Mask CentredDisc(int tileSize, int radius2) { return Mask::Disc(tileSize, tileSize, tileSize, radius2); }

} // namespace

SkinStrip DrawFlatDiscs()
{
    constexpr int Size = 16;
    SkinStrip strip = EmptyStrip(Size);
    const Mask disc = CentredDisc(Size, 14);
    const Mask centreRing = CentredDisc(Size, 8) - CentredDisc(Size, 6);
    for (int side = 0; side < 2; ++side) {
        const Ink body = PieceInks[side];
        PaintOutlined(strip, Men[side], disc, body);
        strip.Paint(Men[side], centreRing, Opposite(body));
        PaintOutlined(strip, Kings[side], disc, body);
    }
    return strip;
}

SkinStrip DrawLargeDiscs()
{
    constexpr int Size = 64;
    SkinStrip strip = EmptyStrip(Size);
    const Mask disc = CentredDisc(Size, 58);
    const Mask face = CentredDisc(Size, 54);
    const Mask groove = CentredDisc(Size, 40).Edge();
    const Mask kingCentre = CentredDisc(Size, 32);
    for (int side = 0; side < 2; ++side) {
        const Ink body = PieceInks[side];
        PaintOutlined(strip, Men[side], disc, face, body);
        strip.Paint(Men[side], groove, Opposite(body));
        PaintOutlined(strip, Kings[side], disc, face, body);
        strip.Paint(Kings[side], kingCentre, Opposite(body));
    }
    return strip;
}

namespace {

constexpr int SideTileSize = 32;
constexpr int RimRadiusX2 = 26;   // half-width 13 px
constexpr int RimRadiusY2 = 11;   // half-height 5.5 px: the top seen at a low angle
constexpr int BandHeight = 5;     // rows of the side band
constexpr int LowestTopRow = 17;  // centre row of the top of a man, and of a king's lower piece

// One squat cylinder whose top ellipse is centred on the given row.
void PaintCylinder(SkinStrip& strip, Tile tile, int topRow, Ink body)
{
    const Mask top = Mask::Ellipse(SideTileSize, SideTileSize, 2 * topRow + 1, RimRadiusX2, RimRadiusY2);
    Mask silhouette = top;
    for (int drop = 1; drop <= BandHeight; ++drop)
        silhouette = silhouette | top.Shifted(0, drop);
    PaintOutlined(strip, tile, silhouette, body);
    // The near half of the rim, where the top meets the side band.
    strip.Paint(tile, top.Edge().RowsBelow(topRow), Opposite(body));
}

} // namespace

SkinStrip DrawSideView()
{
    SkinStrip strip = EmptyStrip(SideTileSize);
    for (int side = 0; side < 2; ++side) {
        const Ink body = PieceInks[side];
        PaintCylinder(strip, Men[side], LowestTopRow, body);
        PaintCylinder(strip, Kings[side], LowestTopRow, body);
        PaintCylinder(strip, Kings[side], LowestTopRow - BandHeight, body);
    }
    return strip;
}
