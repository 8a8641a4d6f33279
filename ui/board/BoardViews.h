// A board on the screen: a skin, the off-screen picture of a position drawn from it, green
// frames over chosen cells, and clicks turned into cells. Every window that shows a board uses it.
#pragma once

#include "Games.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// Screen-only marks over cells, drawn under the frames.
enum class TBoardMark {
    LastMove,     // the squares of the last move's path
    Hint,         // the squares of the move a hint suggests
    Destination,  // where a move of the selected piece can end
    RouteStep,    // a square that tells apart captures ending on the same square
    MustCapture,  // a piece that has to capture
};
inline constexpr int BoardMarkCount = 5;

class QPainter;

class TBoardView : public QWidget {
    Q_OBJECT
public:
    explicit TBoardView(QWidget* parent = nullptr);

    // The skin the next DrawPosition uses; the picture on screen stays until then.
    void SetSkin(const QImage& skin);
    const QImage& Skin() const { return SkinImage; }
    int TileWidth() const;
    int TileHeight() const;

    // Black's side at the bottom from the next DrawPosition on: the picture, the marks, the
    // coordinates and the clicks all follow.
    void SetTurned(bool turned) { Turned = turned; }
    bool IsTurned() const { return Turned; }

    // Draws position into the picture and makes the view exactly the picture's size.
    void DrawPosition(const TGame& game, const TBoardState& position);
    const QImage& Picture() const { return PictureImage; }

    // A frame shown instead of the picture, under the marks and frames, until a null one;
    // the picture stays the position's.
    void SetOverlay(QImage frame);
    bool OverlayShown() const { return !Overlay.isNull(); }

    // The cell's rectangle in the picture, for the board last drawn.
    QRect CellRect(const TSquarePos& cell) const;
    // The cell under a point of the view, or none outside the board.
    std::optional<TSquarePos> CellAt(QPoint at) const;

    // Cells framed in green on the screen (never in the picture), in order.
    void SetFrames(std::vector<TSquarePos> cells);
    const std::vector<TSquarePos>& Frames() const { return FrameCells; }

    // Marks of one kind; the same cells may carry marks of other kinds too.
    void SetMarks(TBoardMark kind, std::vector<TSquarePos> cells);
    const std::vector<TSquarePos>& Marks(TBoardMark kind) const;

    // File letters under and rank numbers beside the picture; the view grows by them.
    void SetCoordinates(bool shown);
    bool CoordinatesShown() const { return ShowCoordinates; }
    // While the coordinates are shown, a game whose players number its squares gets each dark
    // square's number on it instead of the names along the edges.
    void SetSquareNumbers(bool wanted);
    // The numbers are on the board now.
    bool SquareNumbersShown() const;
    // Where the picture's top left corner lies in the view.
    QPoint PictureOrigin() const;

signals:
    // A mouse button went down over a cell of the board; presses elsewhere are dropped.
    void CellClicked(TSquarePos cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FitToPicture();
    void PaintCoordinates(QPainter& canvas);
    bool EdgeNamesShown() const { return ShowCoordinates && !SquareNumbersShown(); }

    QImage SkinImage;
    QImage PictureImage;
    QImage Overlay;
    int Columns = 0;
    int Rows = 0;
    std::vector<TSquarePos> FrameCells;
    std::array<std::vector<TSquarePos>, BoardMarkCount> MarkCells;
    bool ShowCoordinates = false;
    bool Turned = false;
    bool PictureTurned = false;  // how the picture on screen was drawn
    // The names along the edges of the board last drawn.
    std::vector<QString> FileNames;
    std::vector<QString> RankNames;
    // The number of each dark cell, when the board last drawn is numbered by its players.
    std::vector<std::pair<TSquarePos, QString>> CellNumbers;
    bool NumbersWanted = false;
};
