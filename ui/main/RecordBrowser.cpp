#include "RecordBrowser.h"

#include "GameControllers.h"

#include <algorithm>
#include <cstddef>

TRecordCell RecordCellOfPly(int32_t ply, bool blackFirst)
{
    // Counted from White's cell of the first row, which is "..." when Black began.
    const int32_t slot = ply - 1 + (blackFirst ? 1 : 0);
    return {1 + slot % 2, 1 + slot / 2};
}

std::optional<int32_t> PlyOfRecordCell(TRecordCell cell, bool blackFirst)
{
    if (cell.Row < 1 || cell.Column < 1 || cell.Column > 2)
        return std::nullopt;
    return (cell.Row - 1) * 2 + cell.Column - (blackFirst ? 1 : 0);
}

TRecordBrowser::TRecordBrowser(TGameController& controller, QObject* parent)
    : QObject(parent), Controller(controller)
{
}

int32_t TRecordBrowser::PlyCount() const
{
    return std::max(0, Controller.HistoryCount() - Controller.RecordFirstEntry());
}

bool TRecordBrowser::BlackFirst() const
{
    const TGame& game = Controller.Game();
    return Controller.RecordStart()[game.Board->SideIndex] != 0;
}

size_t TRecordBrowser::EntryOf(int32_t ply) const
{
    return static_cast<size_t>(Controller.RecordFirstEntry() + ply - 1);
}

const TBoardState& TRecordBrowser::Position() const
{
    if (!Shown)
        return Controller.Game().Position;
    if (*Shown == 0)
        return Controller.RecordStart();
    return Controller.History()[EntryOf(*Shown)].Position;
}

std::vector<TBoardState> TRecordBrowser::Earlier() const
{
    // The controller's list runs to the game's position, one position a ply.
    const std::vector<TBoardState>& earlier = Controller.EarlierPositions();
    const auto count = std::min(static_cast<size_t>(Ply()), earlier.size());
    return {earlier.begin(), earlier.begin() + static_cast<std::ptrdiff_t>(count)};
}

TMovePath TRecordBrowser::Path() const
{
    if (!Shown || *Shown == 0)
        return {};
    return Controller.History()[EntryOf(*Shown)].Path;
}

void TRecordBrowser::Show(int32_t ply)
{
    const int32_t last = PlyCount();
    std::optional<int32_t> shown;
    if (ply >= 0 && ply < last)
        shown = ply;
    else if (ply < 0 && last > 0)
        shown = 0;
    if (shown == Shown)
        return;
    Shown = shown;
    emit Changed();
}

void TRecordBrowser::ContinueFromHere()
{
    if (!Shown)
        return;
    const int32_t later = PlyCount() - *Shown;
    // Back to the game first: a take-back may be refused (the opening game's first move).
    Leave();
    for (int32_t i = 0; i < later; ++i)
        Controller.TakeBack();
}

bool TRecordBrowser::HandleKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        Step(-1);
        return true;
    case Qt::Key_Right:
        Step(1);
        return true;
    case Qt::Key_Home:
        Show(0);
        return true;
    case Qt::Key_End:
    case Qt::Key_Escape:
        Leave();
        return true;
    default:
        return false;
    }
}
