#include "CustBoard.h"

#include "BoardViews.h"
#include "FormControls.h"
#include "HelpContexts.h"
#include "ModalDialogs.h"
#include "PaintBoxes.h"
#include "Skins.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

// Around the board, the palette's tiles and the buttons.
constexpr int Gap = 8;
constexpr QSize ButtonSize(89, 25);
constexpr int PaletteFramePen = 3;

}  // namespace

TCustomizeBoard::TCustomizeBoard(QWidget* parent) : QDialog(parent)
{
    SetUpDialog(*this, "CustomizeBoard", tr("Установка позиции"));
    SetHelpContext(this, CustomizeBoardHelpContext);
    InstallContextHelp(this);

    PaintBoard = new TBoardView(this);
    PaintBoard->setObjectName(QStringLiteral("PaintBoard"));
    connect(PaintBoard, &TBoardView::CellClicked, this,
            [this](TSquarePos cell, Qt::MouseButton button) { PaintBoardMouseDown(cell, button); });
    PaintSelect = new TPaintBox(this);
    PaintSelect->setObjectName(QStringLiteral("PaintSelect"));
    PaintSelect->OnPaint = [this](QPainter& canvas) { PaintSelectPaint(canvas); };
    PaintSelect->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        PaintSelectMouseDown(x, y);
    };

    // Placed at each opening; only the size is fixed.
    const QRect button(QPoint(0, 0), ButtonSize);
    WhiteMove = AddButton(this, "WhiteMove", tr("Ход белых"), button);
    BlackMove = AddButton(this, "BlackMove", tr("Ход черных"), button);
    Clear = AddButton(this, "Clear", tr("Очистить"), button);
    Cancel = AddButton(this, "Cancel", tr("Отмена"), button);

    // One width for the four, wide enough for the longest caption.
    const std::array<QPushButton*, 4> buttons{WhiteMove, BlackMove, Clear, Cancel};
    int width = ButtonSize.width();
    for (const QPushButton* each : buttons)
        width = std::max(width, CaptionWidth(*each));
    for (QPushButton* each : buttons)
        each->resize(width, ButtonSize.height());

    connect(WhiteMove, &QPushButton::clicked, this, &TCustomizeBoard::WhiteMoveClick);
    connect(BlackMove, &QPushButton::clicked, this, &TCustomizeBoard::BlackMoveClick);
    connect(Clear, &QPushButton::clicked, this, &TCustomizeBoard::ClearClick);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<TBoardState> TCustomizeBoard::EditPosition(const QImage& skin, const TGame& game)
{
    Open(skin, game);
    if (RunModal(*this) != QDialog::Accepted)
        return std::nullopt;
    // The counter goes over as it was; only the side to move is the user's choice.
    TBoardState position = WorkPosition;
    position[game.Board->SideIndex] = ChosenSide;
    return position;
}

void TCustomizeBoard::SetBoardTurned(bool turned)
{
    PaintBoard->SetTurned(turned);
}

void TCustomizeBoard::Open(const QImage& skin, const TGame& game)
{
    Game = &game;
    Skin = skin;
    WorkPosition = game.Position;
    TileWidth = SkinTileWidth(skin);
    TileHeight = SkinTileHeight(skin);
    PaintBoard->SetSkin(skin);
    PaintBoard->DrawPosition(game, WorkPosition);
    LayOut();
    BuildPalette();
}

void TCustomizeBoard::LayOut()
{
    PaintBoard->move(Gap, Gap);
    // Two tiles and three gaps, but never narrower than the buttons under it.
    const int paletteWidth = std::max(Skin.width() / 3 + 3 * Gap, WhiteMove->width());
    const int paletteHeight = PaletteRows * TileHeight + (PaletteRows + 1) * Gap;
    PaintSelect->setGeometry(PaintBoard->width() + 2 * Gap, Gap, paletteWidth, paletteHeight);

    const std::array<QPushButton*, 4> buttons{WhiteMove, BlackMove, Clear, Cancel};
    const int buttonLeft = PaintSelect->x() + (paletteWidth - WhiteMove->width()) / 2;
    int top = PaintSelect->y() + paletteHeight + Gap;
    for (QPushButton* button : buttons) {
        button->move(buttonLeft, top);
        top += button->height() + Gap;
    }

    const int clientWidth = PaintSelect->x() + paletteWidth + Gap;
    const int buttonsEnd = top;
    const int boardEnd = PaintBoard->y() + PaintBoard->height() + Gap;
    if (buttonsEnd < boardEnd) {
        // The board is the taller part: the buttons go to the bottom of the dialog.
        int bottom = boardEnd - Gap;
        for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
            bottom -= (*button)->height();
            (*button)->move(buttonLeft, bottom);
            bottom -= Gap;
        }
        setFixedSize(clientWidth, boardEnd);
    } else {
        PaintBoard->move(Gap, (buttonsEnd - PaintBoard->height()) / 2);
        setFixedSize(clientWidth, buttonsEnd);
    }
    move(0, 0);
}

int TCustomizeBoard::PaletteTileTop(int32_t row) const
{
    return Gap + row * (TileHeight + Gap);
}

void TCustomizeBoard::BuildPalette()
{
    PalettePicture = QImage(PaintSelect->size(), QImage::Format_RGB32);
    QPainter painter(&PalettePicture);
    painter.fillRect(PalettePicture.rect(), palette().window());
    const int rightLeft = PalettePicture.width() - TileWidth - Gap;
    for (int32_t row = 0; row < PaletteRows; ++row) {
        const QRect tile((row + 1) * TileWidth, 0, TileWidth, TileHeight);
        painter.drawImage(QPoint(Gap, PaletteTileTop(row)), Skin, tile);
        painter.drawImage(QPoint(rightLeft, PaletteTileTop(row)), Skin, tile);
    }
}

void TCustomizeBoard::PaintSelectPaint(QPainter& canvas)
{
    canvas.drawImage(0, 0, PalettePicture);
    canvas.setPen(QPen(QColor(0, 128, 0), PaletteFramePen, Qt::SolidLine, Qt::SquareCap,
                       Qt::MiterJoin));
    canvas.setBrush(Qt::NoBrush);
    const int rightLeft = PaintSelect->width() - TileWidth - Gap;
    canvas.drawRect(QRect(Gap, PaletteTileTop(LeftChoice), TileWidth, TileHeight));
    canvas.drawRect(QRect(rightLeft, PaletteTileTop(RightChoice), TileWidth, TileHeight));
}

void TCustomizeBoard::PaintSelectMouseDown(int x, int y)
{
    const int width = PaintSelect->width();
    int32_t* choice = nullptr;
    if (Gap < x && x < Gap + TileWidth)
        choice = &LeftChoice;
    else if (width - Gap - TileWidth <= x && x < width - Gap)
        choice = &RightChoice;
    // The palette ends with a gap, so a click on a tile is always on one of its rows.
    if (!choice || y % (TileHeight + Gap) < Gap)
        return;
    *choice = y / (TileHeight + Gap);
    PaintSelect->repaint();
}

int32_t TCustomizeBoard::ButtonChoice(Qt::MouseButton button) const
{
    if (button == Qt::LeftButton)
        return LeftChoice;
    if (button == Qt::RightButton)
        return RightChoice;
    return EmptyChoice;
}

int8_t TCustomizeBoard::ChoiceCode(int32_t choice) const
{
    // Men and kings alternate white, black down the palette.
    if (choice == EmptyChoice)
        return 0;
    return PieceCode(*Game, choice % 2 == 1, choice >= WhiteKingChoice);
}

void TCustomizeBoard::PaintBoardMouseDown(TSquarePos cell, Qt::MouseButton button)
{
    const int32_t choice = ButtonChoice(button);
    const TBoard& board = *Game->Board;
    if (!IsPlayable(board, cell))
        return;
    WorkPosition[PosToSquare(board, cell)] = ChoiceCode(choice);
    RedrawBoard();
}

void TCustomizeBoard::RedrawBoard()
{
    PaintBoard->DrawPosition(*Game, WorkPosition);
    PaintBoard->repaint();
}

void TCustomizeBoard::ClearClick()
{
    WorkPosition = TBoardState{};
    RedrawBoard();
}

void TCustomizeBoard::WhiteMoveClick()
{
    ChosenSide = 0;
    accept();
}

void TCustomizeBoard::BlackMoveClick()
{
    ChosenSide = 1;
    accept();
}
