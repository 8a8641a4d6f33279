#include "Mask.h"

#include <cstdint>

Mask::Mask(int size) : Size_(size), Bits_(static_cast<std::size_t>(size * size), 0) {}

Mask Mask::Disc(int size, int centreX2, int centreY2, int radius2)
{
    return Ellipse(size, centreX2, centreY2, radius2, radius2);
}

Mask Mask::Ellipse(int size, int centreX2, int centreY2, int radiusX2, int radiusY2)
{
    const int64_t ax = radiusX2, by = radiusY2;
    Mask result(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int64_t dx = 2 * x + 1 - centreX2, dy = 2 * y + 1 - centreY2;
            // The extra half-axis term rounds the rim the way hand-drawn pixel circles are.
            if (dx * dx * by * by + dy * dy * ax * ax <= ax * ax * by * by + ax * by * (ax + by) / 2)
                result.Set(x, y);
        }
    return result;
}

bool Mask::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Size_ || y >= Size_)
        return false;
    return Bits_[static_cast<std::size_t>(y * Size_ + x)] != 0;
}

Mask Mask::operator|(const Mask& other) const
{
    Mask result(*this);
    for (std::size_t i = 0; i < Bits_.size(); ++i)
        result.Bits_[i] |= other.Bits_[i];
    return result;
}

Mask Mask::operator-(const Mask& other) const
{
    Mask result(*this);
    for (std::size_t i = 0; i < Bits_.size(); ++i)
        result.Bits_[i] &= static_cast<uint8_t>(other.Bits_[i] ^ 1);
    return result;
}

Mask Mask::Eroded() const
{
    Mask result(Size_);
    for (int y = 0; y < Size_; ++y)
        for (int x = 0; x < Size_; ++x)
            if (At(x, y) && At(x - 1, y) && At(x + 1, y) && At(x, y - 1) && At(x, y + 1))
                result.Set(x, y);
    return result;
}

Mask Mask::Edge() const { return *this - Eroded(); }

Mask Mask::Shifted(int dx, int dy) const
{
    Mask result(Size_);
    for (int y = 0; y < Size_; ++y)
        for (int x = 0; x < Size_; ++x)
            if (At(x - dx, y - dy))
                result.Set(x, y);
    return result;
}

Mask Mask::RowsBelow(int y) const
{
    Mask result(Size_);
    for (int row = y + 1; row < Size_; ++row)
        for (int x = 0; x < Size_; ++x)
            if (At(x, row))
                result.Set(x, row);
    return result;
}
