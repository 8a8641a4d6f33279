// The position editor: pieces painted onto a copy of the game's position with the mouse, each
// button carrying its own choice from a palette; the edited position is handed back only when a
// side to move is named.
#pragma once

#include "Games.h"

#include <QDialog>
#include <QImage>

#include <cstdint>
#include <optional>

class QPainter;
class QPushButton;
class TBoardView;
class TPaintBox;

// The help topic of the editor.
inline constexpr int CustomizeBoardHelpContext = 120;

// Palette rows: what a square can receive.
enum TPaletteChoice : int32_t {
    EmptyChoice = 0,
    WhiteManChoice = 1,
    BlackManChoice = 2,
    WhiteKingChoice = 3,
    BlackKingChoice = 4,
    PaletteRows = 5
};

class TCustomizeBoard : public QDialog {
    Q_OBJECT
public:
    explicit TCustomizeBoard(QWidget* parent = nullptr);

    // Shows the dialog modally on game's position. When a side to move was chosen, the edited
    // position with that side to move (and game's counter); none when cancelled.
    std::optional<TBoardState> EditPosition(const QImage& skin, const TGame& game);

    // The start of every opening: the copy of game's position, its picture, the layout and the
    // palette. EditPosition runs it before showing the dialog.
    void Open(const QImage& skin, const TGame& game);

    // The board turned half round as the main window shows it, from the next opening on.
    void SetBoardTurned(bool turned);

    // The position as painted so far.
    const TBoardState& Position() const { return WorkPosition; }
    // The palette row a mouse button paints with: the left or the right column's framed one;
    // the middle button always empties.
    int32_t ButtonChoice(Qt::MouseButton button) const;

private:
    void PaintSelectPaint(QPainter& canvas);
    void PaintBoardMouseDown(TSquarePos cell, Qt::MouseButton button);
    void PaintSelectMouseDown(int x, int y);
    void ClearClick();
    void WhiteMoveClick();
    void BlackMoveClick();

    TBoardView* PaintBoard = nullptr;  // the picture of WorkPosition
    TPaintBox* PaintSelect = nullptr;  // the palette
    QPushButton* WhiteMove = nullptr;
    QPushButton* BlackMove = nullptr;
    QPushButton* Clear = nullptr;
    QPushButton* Cancel = nullptr;

    const TGame* Game = nullptr;
    QImage Skin;  // shared with the caller's image, not copied
    TBoardState WorkPosition;
    QImage PalettePicture;
    int32_t TileWidth = 0;
    int32_t TileHeight = 0;
    int32_t LeftChoice = WhiteManChoice;
    int32_t RightChoice = BlackManChoice;

    void LayOut();
    void BuildPalette();
    void RedrawBoard();
    int8_t ChoiceCode(int32_t choice) const;
    int PaletteTileTop(int32_t row) const;

    int8_t ChosenSide = 0;
};
