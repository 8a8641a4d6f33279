// Draws the three built-in skins and writes them as SK00.bmp, SK01.bmp and SK02.bmp.
#include "BmpWriter.h"
#include "SkinArt.h"

#include <cstdio>
#include <string>

namespace {

struct SkinFile {
    const char* Name;
    SkinStrip (*Draw)();
    int BitsPerPixel;
};

// Each row ties a file name to the function that draws it and the bit depth handed to WriteBmp.
constexpr SkinFile Skins[] = {
    {"SK00.bmp", DrawFlatDiscs, 24},
    {"SK01.bmp", DrawLargeDiscs, 4},
    {"SK02.bmp", DrawSideView, 8},
};

// Every tile must be told apart at a glance: no two may share nearly all their pixels.
constexpr int MinDifferencePercent = 5;

// Finds the pair of tiles with the fewest differing pixels, prints it, and passes the strip only
// if that pair differs enough.
bool TilesDistinct(const SkinStrip& strip, const char* name)
{
    int closestA = 0, closestB = 1;
    int fewest = strip.Difference(LightSquareTile, DarkSquareTile);
    // Starting b after a compares each pair once: six tiles make 15 pairs.
    for (int a = 0; a < SkinTileCount; ++a)
        for (int b = a + 1; b < SkinTileCount; ++b) {
            const int differing = strip.Difference(static_cast<Tile>(a), static_cast<Tile>(b));
            if (differing < fewest) {
                fewest = differing;
                closestA = a;
                closestB = b;
            }
        }
    const int area = strip.TileSize() * strip.TileSize();
    std::printf("%s: the most alike tiles, %d and %d, differ in %d of %d pixels\n", name, closestA, closestB, fewest, area);
    // Whole-number arithmetic avoids rounding: a 16-pixel tile has 256 pixels, so the bar is 1280,
    // which 13 differing pixels pass (1300) and 12 do not (1200).
    return fewest * 100 >= area * MinDifferencePercent;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvin-skingen OUTDIR\n");
        return 2;
    }
    const std::string outDir = argv[1];
    for (const SkinFile& skin : Skins) {
        const SkinStrip strip = skin.Draw();
        // The check comes before the write, so a rejected strip leaves no new file, though skins
        // written earlier in the loop stay.
        if (!TilesDistinct(strip, skin.Name)) {
            std::fprintf(stderr, "%s: two tiles are too alike\n", skin.Name);
            return 1;
        }
        const std::string path = outDir + "/" + skin.Name;
        if (!WriteBmp(path, strip, skin.BitsPerPixel)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
