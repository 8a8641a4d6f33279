// The tiles of a skin strip, left to right. Plain C++, so the skin generator draws the same layout.
#pragma once

enum TSkinTile : int {
    LightSquareTile = 0,  // a cell that is not playable
    DarkSquareTile = 1,   // an empty playable square
    WhiteManTile = 2,
    BlackManTile = 3,
    WhiteKingTile = 4,
    BlackKingTile = 5,
    SkinTileCount = 6
};
