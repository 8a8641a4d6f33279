// Draws the program's icon: zorvin-N.png for every size the desktop asks for, and zorvin.svg.
// With --check it compares what it draws with the kept icons instead of writing them.
#include "IconArt.h"
#include "IconRender.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int BitmapSizes[] = {16, 32, 48, 64, 128, 256};

// Qt's raster blending takes different SIMD paths on different processors, which may round a channel
// of an antialiased edge one unit apart; anything more is a change of the drawing.
constexpr int ChannelTolerance = 2;

std::string BitmapName(int size)
{
    return "zorvin-" + std::to_string(size) + ".png";
}

bool SameWithinRounding(const QImage& drawn, const QImage& kept)
{
    if (kept.size() != drawn.size())
        return false;
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage b = kept.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = rowA[x];
            const QRgb q = rowB[x];
            if (std::abs(qRed(p) - qRed(q)) > ChannelTolerance || std::abs(qGreen(p) - qGreen(q)) > ChannelTolerance ||
                std::abs(qBlue(p) - qBlue(q)) > ChannelTolerance || std::abs(qAlpha(p) - qAlpha(q)) > ChannelTolerance)
                return false;
        }
    }
    return true;
}

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int CheckKept(const std::vector<Shape>& shapes, const std::string& keptDir)
{
    int differing = 0;
    for (const int size : BitmapSizes) {
        const std::string path = keptDir + "/" + BitmapName(size);
        if (!SameWithinRounding(RenderIcon(shapes, size), QImage(QString::fromStdString(path)))) {
            std::fprintf(stderr, "%s differs from what is drawn\n", path.c_str());
            ++differing;
        }
    }
    const std::string svgPath = keptDir + "/zorvin.svg";
    if (FileText(svgPath) != IconSvg(shapes)) {
        std::fprintf(stderr, "%s differs from what is drawn\n", svgPath.c_str());
        ++differing;
    }
    return differing == 0 ? 0 : 1;
}

int WriteIcons(const std::vector<Shape>& shapes, const std::string& outDir)
{
    for (const int size : BitmapSizes) {
        const std::string path = outDir + "/" + BitmapName(size);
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

} // namespace

int main(int argc, char** argv)
{
    const std::vector<Shape> shapes = DrawIcon();
    if (argc == 3 && std::string(argv[1]) == "--check")
        return CheckKept(shapes, argv[2]);
    if (argc == 2)
        return WriteIcons(shapes, argv[1]);
    std::fprintf(stderr, "usage: zorvin-icongen OUTDIR | --check KEPTDIR\n");
    return 2;
}
