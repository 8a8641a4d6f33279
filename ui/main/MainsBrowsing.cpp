// Looking back over the game: a click on a move of the record or the arrow keys on the board
// show an earlier position, which the game may then go on from.
#include "AnalysisMenus.h"
#include "BoardInputs.h"
#include "BoardMarks.h"
#include "BoardViews.h"
#include "GameAnalysisMenus.h"
#include "Mains.h"
#include "RecordBrowser.h"
#include "StringGrids.h"

#include <QAction>
#include <QKeyEvent>

void TMain::CreateBrowsing()
{
    Browser = new TRecordBrowser(*Controller, this);
    connect(Browser, &TRecordBrowser::Changed, this, &TMain::ShowBrowsedPosition);
    connect(MoveList, &TStringGrid::GridCellClicked, this, &TMain::MoveListCellClick);
    connect(ContinueHereItem, &QAction::triggered, Browser, &TRecordBrowser::ContinueFromHere);
    // The keys reach the board once it has the focus, which it takes first in the window.
    BoardPaint->setFocusPolicy(Qt::StrongFocus);
    BoardPaint->installEventFilter(this);
}

bool TMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == BoardPaint && event->type() == QEvent::KeyPress &&
        Browser->HandleKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TMain::MoveListCellClick(int column, int row)
{
    if (const std::optional<int32_t> ply = PlyOfRecordCell({column, row}, Browser->BlackFirst()))
        Browser->Show(*ply);
}

void TMain::ShowBrowsedPosition()
{
    // No move is entered on a position looked back at; DrawBoard ends a move on its way.
    Input->ClearSelection();
    DrawBoard();
    UpdateMarks();
    UpdateStatus();
    FollowBrowser();
    AnalysisMenu->Follow(Browser->Position());
    GameAnalysis->Follow();
}

void TMain::FollowBrowser()
{
    ContinueHereItem->setEnabled(Browser->Browsing());
    if (Browser->Browsing() && Browser->Ply() > 0) {
        const TRecordCell cell = RecordCellOfPly(Browser->Ply(), Browser->BlackFirst());
        MoveList->MarkCell(cell.Column, cell.Row, MarkColor(TBoardMark::LastMove));
    } else {
        MoveList->MarkCell(0, 0, {});
    }
}
