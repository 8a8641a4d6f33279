// Draws the program's icon: zorvin-N.png for every size the desktop asks for, and zorvin.svg.
#include "IconArt.h"
#include "IconRender.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int BitmapSizes[] = {16, 32, 48, 64, 128, 256};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvin-icongen OUTDIR\n");
        return 2;
    }
    const std::string outDir = argv[1];
    const std::vector<Shape> shapes = DrawIcon();
    for (const int size : BitmapSizes) {
        const std::string path = outDir + "/zorvin-" + std::to_string(size) + ".png";
        if (!RenderIcon(shapes, size).save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    const std::string svgPath = outDir + "/zorvin.svg";
    std::ofstream svg(svgPath, std::ios::binary);
    svg << IconSvg(shapes);
    if (!svg.flush()) {
        std::fprintf(stderr, "cannot write %s\n", svgPath.c_str());
        return 1;
    }
    return 0;
}
