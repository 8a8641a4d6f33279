#include "IconArt.h"

namespace {

constexpr Colour FrameWood{90, 50, 24};
constexpr Colour LightSquare{240, 217, 181};
constexpr Colour DarkSquare{181, 136, 99};
constexpr Colour Shadow{0, 0, 0, 90};

constexpr int Squares = 4;
constexpr double BoardOrigin = 28;
constexpr double SquareSize = 50;

constexpr double PieceRadius = 62;
constexpr double RimWidth = 6;
constexpr double InnerRingRadius = 36;

struct PieceInks {
    Colour Body, Rim, InnerRing;
};

constexpr PieceInks BlackPiece{{43, 43, 43}, {12, 12, 12}, {105, 105, 105}};
constexpr PieceInks WhitePiece{{246, 242, 232}, {150, 138, 120}, {196, 184, 164}};

void AddPiece(std::vector<Shape>& shapes, double centreX, double centreY, const PieceInks& inks)
{
    shapes.push_back({Shape::Disc, centreX + 5, centreY + 7, PieceRadius, 0, 0, Shadow});
    shapes.push_back({Shape::Disc, centreX, centreY, PieceRadius, 0, 0, inks.Body});
    shapes.push_back({Shape::Ring, centreX, centreY, PieceRadius - RimWidth / 2, RimWidth, 0, inks.Rim});
    shapes.push_back({Shape::Ring, centreX, centreY, InnerRingRadius, RimWidth, 0, inks.InnerRing});
}

} // namespace

// A corner of a board in a wooden frame, a black and a white man on it.
std::vector<Shape> DrawIcon()
{
    std::vector<Shape> shapes;
    shapes.push_back({Shape::RoundRect, 8, 8, 240, 240, 40, FrameWood});
    for (int row = 0; row < Squares; ++row)
        for (int column = 0; column < Squares; ++column) {
            // The bottom-left square is dark, as on a real board.
            const bool dark = (row + column) % 2 == 0;
            const double x = BoardOrigin + column * SquareSize;
            const double y = BoardOrigin + (Squares - 1 - row) * SquareSize;
            shapes.push_back({Shape::Rect, x, y, SquareSize, SquareSize, 0, dark ? DarkSquare : LightSquare});
        }
    AddPiece(shapes, 100, 100, BlackPiece);
    AddPiece(shapes, 156, 156, WhitePiece);
    return shapes;
}
