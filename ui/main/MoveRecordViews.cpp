// The move grid, a row per full move.
#include "MoveRecordViews.h"

#include "GameControllers.h"
#include "NumberedMoves.h"
#include "StringGrids.h"

#include <algorithm>

namespace {

constexpr int NumberColumn = 0;
constexpr int WhiteColumn = 1;
constexpr int BlackColumn = 2;
constexpr int FirstMoveRow = 1;
constexpr int EmptyGridRows = 2;

void ClearRow(TStringGrid& grid, int row)
{
    for (int column = NumberColumn; column <= BlackColumn; ++column)
        grid.SetCell(column, row, QString());
}

QString MoveCellText(const TMoveText& moveText)
{
    return QString::fromLatin1(moveText.View().data(), moveText.Length);
}

}  // namespace

TMoveRecordView::TMoveRecordView(const TGameController& controller, TStringGrid& moveList, QObject* parent)
    : QObject(parent), Controller(controller), MoveList(moveList)
{
}

// Each side's player beside its colour while an opened game names them; the column is narrow, so
// the whole head is its tooltip too.
void TMoveRecordView::ShowPlayerHeads()
{
    const std::optional<TPdnHeader>& tags = Controller.OpenedTags();
    const auto show = [&](int column, const QString& side, const std::string& player) {
        const QString name = QString::fromStdString(player).trimmed();
        const bool named = !name.isEmpty() && name != QStringLiteral("?");
        MoveList.SetCell(column, 0, named ? tr("%1: %2").arg(side, name) : side);
        MoveList.horizontalHeaderItem(column)->setToolTip(named ? MoveList.Cell(column, 0) : QString());
    };
    show(WhiteColumn, tr("Белые"), tags ? tags->White : std::string());
    show(BlackColumn, tr("Черные"), tags ? tags->Black : std::string());
}

void TMoveRecordView::ClearMoveList()
{
    Numbered.clear();
    MoveList.SetRowCount(EmptyGridRows);
    ClearRow(MoveList, FirstMoveRow);
}

void TMoveRecordView::RestartMoveList()
{
    Numbered.clear();
    MoveList.SetRowCount(EmptyGridRows);
    MoveList.SetCell(NumberColumn, FirstMoveRow, QStringLiteral("1"));
    MoveList.SetCell(WhiteColumn, FirstMoveRow,
                      Controller.SideToMove() == 0 ? QString()
                                                    : tr("..."));
    MoveList.SetCell(BlackColumn, FirstMoveRow, QString());
}

void TMoveRecordView::WriteMoveText(const TMoveText& moveText)
{
    const int rows = MoveList.RowCount();
    if (Controller.SideToMove() == 0) {
        MoveList.SetCell(BlackColumn, rows - 1, MoveCellText(moveText));
        return;
    }
    // White has moved: the first row while it is unused, otherwise a new row.
    int row = rows - 1;
    if (!MoveList.Cell(WhiteColumn, FirstMoveRow).isEmpty()) {
        row = rows;
        MoveList.SetRowCount(rows + 1);
    }
    MoveList.SetCell(NumberColumn, row, QString::number(row));
    MoveList.SetCell(WhiteColumn, row, MoveCellText(moveText));
    MoveList.SetCell(BlackColumn, row, QString());
}

const std::vector<TMoveRecordView::TNumberedMove>& TMoveRecordView::NumberedMoves(const TPdnNotation& numbering)
{
    const std::vector<THistoryEntry>& history = Controller.History();
    const auto first = static_cast<size_t>(Controller.RecordFirstEntry());
    if (&numbering != NumberedIn || Controller.RecordFirstEntry() != NumberedFirst ||
        Controller.RecordStart() != NumberedStart) {
        Numbered.clear();
        NumberedIn = &numbering;
        NumberedFirst = Controller.RecordFirstEntry();
        NumberedStart = Controller.RecordStart();
    }
    // The kept texts up to the first move taken back or played otherwise.
    size_t kept = 0;
    while (kept < Numbered.size() && first + kept < history.size() && Numbered[kept].Path == history[first + kept].Path)
        ++kept;
    Numbered.resize(kept);
    for (size_t i = first + kept; i < history.size(); ++i) {
        const TBoardState& before = i > first ? history[i - 1].Position : Controller.RecordStart();
        const std::string text = NumberedMoveText(Controller.Game(), numbering, before, history[i].Path);
        Numbered.push_back({history[i].Path, QString::fromStdString(text)});
    }
    return Numbered;
}

// The recorded moves written again as the view writes moves now, by names or in numbers. From
// the last move back: the grid's last row holds it, in White's column when Black is to move.
void TMoveRecordView::ShowRecordTexts(const TPdnNotation* numbering)
{
    const std::vector<THistoryEntry>& history = Controller.History();
    const TGame& game = Controller.Game();
    const auto first = static_cast<size_t>(Controller.RecordFirstEntry());
    const std::vector<TRecordMark> marks = Marks ? Marks() : std::vector<TRecordMark>();
    const std::vector<TNumberedMove> none;
    const std::vector<TNumberedMove>& numbered = numbering ? NumberedMoves(*numbering) : none;
    int row = MoveList.RowCount() - 1;
    bool whiteMoved = !history.empty() && history.back().Position[game.Board->SideIndex] != 0;
    for (size_t i = history.size(); i-- > first && row >= FirstMoveRow;) {
        const size_t half = i - first;
        const bool inNumbers = half < numbered.size() && !numbered[half].Text.isEmpty();
        const TRecordMark mark = half < marks.size() ? marks[half] : TRecordMark{};
        const int column = whiteMoved ? WhiteColumn : BlackColumn;
        MoveList.SetCell(column, row, (inNumbers ? numbered[half].Text : MoveCellText(history[i].MoveText)) + mark.Sign);
        MoveList.SetCellTip(column, row, mark.Tip);
        if (whiteMoved)
            --row;
        whiteMoved = !whiteMoved;
    }
}

void TMoveRecordView::ScrollMoveList()
{
    MoveList.SetTopRow(std::max(FirstMoveRow, MoveList.RowCount() - MoveList.VisibleRowCount()));
}

// The text of the half-move just taken back leaves the grid: the side now to move made it.
void TMoveRecordView::RemoveLastMoveText()
{
    const int rows = MoveList.RowCount();
    if (Controller.SideToMove() == 0) {
        if (rows > EmptyGridRows)
            MoveList.SetRowCount(rows - 1);
        else
            ClearRow(MoveList, FirstMoveRow);
    } else {
        MoveList.SetCell(BlackColumn, rows - 1, QString());
    }
}
