// What the options of the "Вид" menu show: the status bar, the marks on the board, the
// coordinates, and tooltips for move texts the grid cuts off.
#include "AnalysisMenus.h"
#include "BoardSet.h"
#include "CustBoard.h"
#include "BoardViews.h"
#include "CutTextTips.h"
#include "Mains.h"
#include "MoveShowings.h"
#include "MoveRecordViews.h"
#include "NumberedMoves.h"
#include "RecordBrowser.h"
#include "ShownMarks.h"
#include "StatusTexts.h"
#include "StringGrids.h"
#include "ViewMenus.h"

#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace {

constexpr int CaptureRequiredMessageMs = 3000;

}  // namespace

void TMain::CreateView()
{
    View = new TViewMenu(*menuBar(), HelpMenu->menuAction(), *this);
    connect(View, &TViewMenu::Changed, this, &TMain::ApplyViewOptions);

    GameStatus = new QLabel(this);
    GameStatus->setObjectName(QStringLiteral("GameStatus"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(GameStatus, 1);

    new TCutTextTips(*MoveList);

    Marks = new TShownMarks(*Controller, *Browser, *Input, *BoardPaint, this);

    ApplyViewOptions();
}

void TMain::FollowNumbering()
{
    const bool numbered = View->Options().NumberedSquares;
    View->OfferNumbering(PlayersNumbering(Controller->Game()) != nullptr);
    BoardPaint->SetSquareNumbers(numbered);
    // The analysis menu comes after the view options.
    if (AnalysisMenu)
        AnalysisMenu->SetNumbered(numbered);
    Record->ShowRecordTexts(View->Numbering(Controller->Game()));
}

void TMain::FollowBoardTurning()
{
    const bool turned = BoardTurnedFor(View->Options(),
                                       Controller->WhitePlayer() == PersonPlayer,
                                       Controller->BlackPlayer() == PersonPlayer);
    CustomizeBoard->SetBoardTurned(turned);
    BoardSettings->SetBoardTurned(turned);
    if (turned == BoardPaint->IsTurned())
        return;
    BoardPaint->SetTurned(turned);
    DrawBoard();
}

void TMain::ApplyViewOptions()
{
    statusBar()->setVisible(View->Options().StatusBar);
    BoardPaint->SetCoordinates(View->Options().Coordinates);
    FollowNumbering();
    FollowBoardTurning();
    if (!View->Options().ShowMoves)
        Showing->Cancel();
    LayOut();
    UpdateStatus();
    UpdateMarks();
}

void TMain::UpdateStatus()
{
    GameStatus->setText(Browser->Browsing() ? BrowsingText() : StatusText(*Controller));
}

void TMain::UpdateMarks()
{
    Marks->Update(View->Options());
}

void TMain::SetMustCaptureMarkTime(int milliseconds)
{
    Marks->SetMustCaptureTime(milliseconds);
}

// The status bar says why the piece may not move.
void TMain::ShowRequiredCaptures(const TSquarePos& cell)
{
    if (Marks->ShowRequiredCaptures(View->Options(), cell))
        statusBar()->showMessage(CaptureRequiredText(), CaptureRequiredMessageMs);
}
