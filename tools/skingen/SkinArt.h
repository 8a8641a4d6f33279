// The pixel art of the three built-in skins.
#pragma once

#include "SkinStrip.h"

// 16-pixel tiles: flat discs from above; a man carries a small ring of the opposite colour.
SkinStrip DrawFlatDiscs();
// 64-pixel tiles: large discs from above; a king is a ring around a disc of the opposite colour.
SkinStrip DrawLargeDiscs();
// 32-pixel tiles: squat cylinders seen slightly from the side; a king is two stacked.
SkinStrip DrawSideView();
