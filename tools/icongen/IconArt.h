// The program's icon as a list of flat shapes on a 256-unit square, so the same drawing can be
// written as a vector file and rendered at every bitmap size.
#pragma once

#include <cstdint>
#include <vector>

struct Colour {
    uint8_t Red, Green, Blue, Alpha = 255;
};

struct Shape {
    enum Kind : uint8_t { Rect, RoundRect, Disc, Ring } Type;
    double X, Y;         // top-left corner of a rectangle, centre of a disc or ring
    double Width;        // rectangle width, or the radius of a disc or ring
    double Height;       // rectangle height, or the line width of a ring
    double CornerRadius; // round rectangles only
    Colour Fill;
};

inline constexpr double IconUnits = 256;

std::vector<Shape> DrawIcon();
