#include "BoardViews.h"
#include "Mains.h"
#include "MessageBoxes.h"
#include "Strings.h"

#include <algorithm>

namespace {

constexpr int32_t DefaultSkinIndex = 2;

}  // namespace

void TMain::LoadSkins()
{
    LastSkinIndex = CountSkins(SkinLocation) - 1;
    if (LastSkinIndex < 1) {
        ShowMessageBox(this, TMessageIcon::Error, QString::fromUtf8(Strings::InvalidResource));
        StartupFailed = true;
        return;
    }
    // "SK02" is the default skin; with only two skins there is none, so take the last one.
    QImage skin;
    LoadSkinImage(skin, std::min(LastSkinIndex, DefaultSkinIndex), SkinLocation);
    BoardPaint->SetSkin(skin);
    Controller->PositionChanged();
}

void TMain::DrawBoard()
{
    BoardPaint->SetFrames(SelectedSquares);
    BoardPaint->DrawPosition(Controller->Game(), Controller->Game().Position);
}
