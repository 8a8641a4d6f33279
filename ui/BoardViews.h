// A board on the screen: a skin, the off-screen picture of a position drawn from it, green
// frames over chosen cells, and clicks turned into cells. Every window that shows a board uses it.
#pragma once

#include "Games.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

class TBoardView : public QWidget {
    Q_OBJECT
public:
    explicit TBoardView(QWidget* parent = nullptr);

    // The skin the next DrawPosition uses; the picture on screen stays until then.
    void SetSkin(const QImage& skin);
    const QImage& Skin() const { return SkinImage; }
    int TileWidth() const;
    int TileHeight() const;

    // Draws position into the picture and makes the view exactly the picture's size.
    void DrawPosition(const TGame& game, const TBoardState& position);
    const QImage& Picture() const { return PictureImage; }

    // The cell's rectangle in the picture, for the board last drawn.
    QRect CellRect(const TSquarePos& cell) const;
    // The cell under a point of the view, or none outside the board.
    std::optional<TSquarePos> CellAt(QPoint at) const;

    // Cells framed in green on the screen (never in the picture), in order.
    void SetFrames(std::vector<TSquarePos> cells);
    const std::vector<TSquarePos>& Frames() const { return FrameCells; }

signals:
    // A mouse button went down over a cell of the board; presses elsewhere are dropped.
    void CellClicked(TSquarePos cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage SkinImage;
    QImage PictureImage;
    int Columns = 0;
    int Rows = 0;
    std::vector<TSquarePos> FrameCells;
};
