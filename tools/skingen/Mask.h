// A square tile's worth of on/off pixels, built from integer circles and ellipses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Shapes are placed in half-pixel units: pixel (x, y) has its centre at (2x + 1, 2y + 1),
// so a centre on a pixel corner and a radius ending half-way through a pixel stay exact.
class Mask {
public:
    explicit Mask(int size);

    static Mask Disc(int size, int centreX2, int centreY2, int radius2);
    static Mask Ellipse(int size, int centreX2, int centreY2, int radiusX2, int radiusY2);

    bool At(int x, int y) const;

    Mask operator|(const Mask& other) const;
    Mask operator-(const Mask& other) const;
    // The pixels that stay set when every pixel with an unset 4-neighbour is dropped.
    Mask Eroded() const;
    // The pixels dropped by Eroded(): a one-pixel closed line along the shape's edge.
    Mask Edge() const;
    Mask Shifted(int dx, int dy) const;
    Mask RowsBelow(int y) const;

private:
    void Set(int x, int y) { Bits_[static_cast<std::size_t>(y * Size_ + x)] = 1; }

    int Size_;
    std::vector<uint8_t> Bits_;
};
