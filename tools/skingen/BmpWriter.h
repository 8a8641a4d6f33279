// Writes a skin strip as an uncompressed Windows bitmap.
#pragma once

#include "SkinStrip.h"

#include <string>

// bitsPerPixel is 4 or 8 (with a full 16- or 256-entry palette) or 24.
// Returns false when the file cannot be written.
bool WriteBmp(const std::string& path, const SkinStrip& strip, int bitsPerPixel);
