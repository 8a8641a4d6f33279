// The "Доска" page: width, height, colour of a1 and free rows, checked as they change, and the
// preview of the starting position they give.
#include "BoardPageChecks.h"
#include "BoardSet.h"
#include "BoardViews.h"
#include "Edits.h"
#include "Skins.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

constexpr int DefaultSide = 8;
constexpr int DefaultFreeRows = 2;

QLabel* AddLabel(QWidget* page, const char* name, const QString& caption, QPoint place, QWidget* buddy)
{
    auto* label = new QLabel(caption, page);
    label->setObjectName(QString::fromLatin1(name));
    label->move(place);
    label->adjustSize();
    label->setBuddy(buddy);
    return label;
}

TEdit* AddEdit(QWidget* page, const char* name, const QRect& place, int value)
{
    auto* edit = new TEdit(page);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place);
    edit->setText(QString::number(value));
    return edit;
}

TUpDown* AddUpDown(QWidget* page, const char* name, const QRect& place, int min, int max, int position)
{
    auto* upDown = new TUpDown(min, max, position, page);
    upDown->setObjectName(QString::fromLatin1(name));
    upDown->setGeometry(place);
    return upDown;
}

template <class TButton>
TButton* AddHiddenButton(QWidget* page, const char* name, const QString& caption, const QRect& place)
{
    auto* button = new TButton(caption, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->hide();
    return button;
}

}  // namespace

void TBoardSettings::CreateBoardPage()
{
    BoardSheet = new QWidget;
    BoardSheet->setObjectName(QStringLiteral("BoardSheet"));
    PageControl->addTab(BoardSheet, tr("Доска"));

    Edit1 = AddEdit(BoardSheet, "Edit1", {128, 10, 46, 24}, DefaultSide);
    Label1 = AddLabel(BoardSheet, "Label1", tr("Ширина доски"), {20, 13}, Edit1);
    UpDown1 = AddUpDown(BoardSheet, "UpDown1", {174, 10, 14, 24}, MinBoardSide, MaxBoardSide, DefaultSide);
    Edit2 = AddEdit(BoardSheet, "Edit2", {128, 36, 46, 24}, DefaultSide);
    Label2 = AddLabel(BoardSheet, "Label2", tr("Высота доски"), {20, 39}, Edit2);
    UpDown2 = AddUpDown(BoardSheet, "UpDown2", {174, 36, 14, 24}, MinBoardSide, MaxBoardSide, DefaultSide);

    Check = new QCheckBox(tr("Цвет поля а1 черный"), BoardSheet);
    Check->setObjectName(QStringLiteral("Check"));
    Check->setGeometry(20, 81, 181, 14);
    Check->setChecked(true);
    CheckNot = AddHiddenButton<QCheckBox>(BoardSheet, "CheckNot", tr("Цифровая нотация"),
                                          {20, 96, 153, 17});
    // One group, none checked until the dialog first opens.
    Radio1 = AddHiddenButton<QRadioButton>(BoardSheet, "Radio1", tr("Шашки по горизонтали"),
                                           {20, 136, 189, 14});
    Radio2 = AddHiddenButton<QRadioButton>(
        BoardSheet, "Radio2", tr("Шашки по диагоналям ///"), {20, 156, 197, 13});
    Radio3 = AddHiddenButton<QRadioButton>(
        BoardSheet, "Radio3", tr("Шашки по диагоналям \\\\\\"), {20, 175, 197, 14});

    Edit3 = AddEdit(BoardSheet, "Edit3", {195, 236, 46, 24}, DefaultFreeRows);
    Label3 = AddLabel(BoardSheet, "Label3", tr("Число свободных рядов"), {20, 240}, Edit3);
    UpDown3 = AddUpDown(BoardSheet, "UpDown3", {240, 236, 15, 24}, -1000, 1000, 0);

    BoardPanel = new QFrame(BoardSheet);
    BoardPanel->setObjectName(QStringLiteral("BoardPanel"));
    BoardPanel->setGeometry(266, 15, 263, 263);
    BoardPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PaintBox = new TBoardView(BoardPanel);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
}

std::optional<int32_t> TBoardSettings::CheckSide(const TEdit* edit, TUpDown* upDown, const QString& format)
{
    const QString text = edit->text();
    const std::optional<int32_t> value = ParseInteger(text.toStdString());
    const QString complaint = value ? SideComplaint(*value, format) : NotAnIntegerMessage(text);
    if (!complaint.isEmpty()) {
        SetStatusText(complaint);
        // No board of that size exists: the preview must not go on showing the last one.
        BoardPanel->hide();
        return std::nullopt;
    }
    upDown->SetPosition(*value);
    SetStatusText(tr("OK"));
    return value;
}

void TBoardSettings::Edit1Change()
{
    if (!CheckSide(Edit1, UpDown1, tr("Ширина должна быть в пределах от %1 до %2.")))
        return;
    if (!Updating)
        RebuildBoard();
    FitPaintBox();
}

void TBoardSettings::Edit2Change()
{
    const std::optional<int32_t> height =
        CheckSide(Edit2, UpDown2, tr("Высота должна быть в пределах от %1 до %2."));
    if (!height)
        return;
    AcceptedHeight = *height;
    if (!Updating)
        RebuildBoard();
    FitPaintBox();
}

void TBoardSettings::Edit3Change()
{
    if (Radio2->isChecked() || Radio3->isChecked())
        return;
    Radio1->setChecked(true);
    CheckFreeRows();
}

void TBoardSettings::CheckFreeRows()
{
    Edit2Change();
    if (!StatusIsOK())
        return;
    const QString text = Edit3->text();
    const std::optional<int32_t> freeRows = ParseInteger(text.toStdString());
    if (!freeRows) {
        SetStatusText(NotAnIntegerMessage(text));
        return;
    }
    if (const QString complaint = FreeRowsComplaint(*freeRows, AcceptedHeight); !complaint.isEmpty()) {
        SetStatusText(complaint);
        return;
    }
    AcceptedFreeRows = *freeRows;
    if (!Updating)
        RebuildBoard();
    FitPaintBox();
}

void TBoardSettings::UpDown1Click()
{
    Edit1->setText(QString::number(UpDown1->Position()));
}

void TBoardSettings::UpDown2Click()
{
    Edit2->setText(QString::number(UpDown2->Position()));
}

void TBoardSettings::UpDown3Click(TUpDownDirection direction)
{
    // Without a usable number in the edit, the arrows start from the last accepted one.
    const std::optional<int32_t> typed = ParseInteger(Edit3->text().toStdString());
    const int32_t value = typed && *typed >= 0 ? *typed : AcceptedFreeRows;
    const int32_t step = FreeRowsStep(value, AcceptedHeight);
    const int32_t next = direction == TUpDownDirection::Up ? value + step : value - step;
    if (next < 1 || next > MaxFreeRows)
        return;
    const bool wasValid = StatusIsOK();
    Edit3->setText(QString::number(next));
    // From a valid value the arrows never leave one: a refused step goes back.
    if (wasValid && !StatusIsOK())
        Edit3->setText(QString::number(next - step));
}

void TBoardSettings::CheckClick()
{
    RebuildBoard();
}

void TBoardSettings::CheckNotClick()
{
    if (EditGame)
        EditGame->Board->LetterNotation = CheckNot->isChecked() ? 0 : 1;
}

bool TBoardSettings::RebuildBoard()
{
    struct TUpdatingScope {
        bool& Flag;
        explicit TUpdatingScope(bool& flag) : Flag(flag) { Flag = true; }
        ~TUpdatingScope() { Flag = false; }
    } updating(Updating);

    BoardPanel->hide();
    Edit1Change();
    if (!StatusIsOK())
        return false;
    Edit2Change();
    if (!StatusIsOK())
        return false;
    // Between openings there is no copy to build for; the checks above are all there is.
    if (!EditGame)
        return false;
    BoardPanel->show();
    ShowPieces = false;
    // The two checks have just set the up-downs to the values they accepted.
    ReplaceBoard(CreateBoard(UpDown1->Position(), UpDown2->Position(), Check->isChecked() ? 1 : 0));
    Edit3Change();
    if (!StatusIsOK()) {
        PaintBoxPaint();
        return false;
    }
    SetStatusText(tr("OK"));
    EditGame->FreeRows = AcceptedFreeRows;
    SetupPosition(*EditGame);
    ShowPieces = true;
    PaintBoxPaint();
    BoardPanel->show();
    return true;
}

void TBoardSettings::ReplaceBoard(std::unique_ptr<TBoard> board)
{
    EditGame->Board = std::move(board);
    if (EditGame->OnChange)
        EditGame->OnChange();
}

void TBoardSettings::FitPaintBox()
{
    TileWidth = SkinTileWidth(Tiles);
    TileHeight = SkinTileHeight(Tiles);
    if (!EditGame)
        return;
    const int width = EditGame->Board->Width * TileWidth;
    const int height = EditGame->Board->Height * TileHeight;
    PaintBox->setGeometry((BoardPanel->width() - width) / 2, (BoardPanel->height() - height) / 2, width,
                          height);
}

void TBoardSettings::PaintBoxPaint()
{
    if (EditGame)
        PaintBox->DrawPosition(*EditGame, ShowPieces ? EditGame->Position : TBoardState{});
}

void TBoardSettings::SetBoardTurned(bool turned)
{
    PaintBox->SetTurned(turned);
}
