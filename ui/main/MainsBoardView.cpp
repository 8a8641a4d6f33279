#include "BoardInputs.h"
#include "BoardViews.h"
#include "Mains.h"
#include "MoveShowings.h"
#include "RecordBrowser.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int32_t DefaultSkinIndex = 2;

}  // namespace

void TMain::LoadSkins()
{
    LastSkinIndex = CountSkins(SkinLocation) - 1;
    // "SK02" is the default skin; with only two skins there is none, so take the last one.
    QImage skin;
    if (LastSkinIndex < 1 ||
        !LoadSkinImage(skin, std::min(LastSkinIndex, DefaultSkinIndex), SkinLocation) ||
        SkinTileWidth(skin) < 1 || SkinTileHeight(skin) < 1)
        throw std::runtime_error(tr("Invalid resourse").toStdString());
    BoardPaint->SetSkin(skin);
    Controller->PositionChanged();
}

void TMain::DrawBoard()
{
    // A move on its way was drawn over the picture this replaces.
    Showing->Cancel();
    BoardPaint->SetFrames(Input->SelectedSquares());
    BoardPaint->DrawPosition(Controller->Game(), Browser->Position());
}
