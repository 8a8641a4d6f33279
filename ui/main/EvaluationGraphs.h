// The graph of a game's evaluation: after each move, from White's side, White's share below the
// curve in the colour of White's men and Black's above it in Black's, clipped at a few men, a won
// game at the edge. The marked moves are dots, the move shown a line across; a click picks the
// move nearest to it. Its colours are taken from the board's skin.
#pragma once

#include "analysis/MoveMarks.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QImage;

// The score of a move's position and its mark, when the analysis has them, and what the graph's
// tooltip says of the move.
struct TGraphPoint {
    std::optional<int32_t> Score;
    Analysis::TMark Mark = Analysis::TMark::None;
    QString Tip;
};

class TEvaluationGraph : public QWidget {
    Q_OBJECT
public:
    // The graph reaches this far from its middle, in hundredths of a man.
    static constexpr int32_t ClipScore = 300;

    explicit TEvaluationGraph(QWidget* parent = nullptr);

    // One point per move of the record, the first move's first.
    void SetPoints(std::vector<TGraphPoint> points);
    const std::vector<TGraphPoint>& Points() const { return Shown; }
    // The moves played until the position on the board: 0 for the start.
    void SetShownPly(int32_t ply);
    int32_t ShownPly() const { return Ply; }
    void SetSkin(const QImage& skin);

    // Where ply is drawn across the graph, and the ply drawn nearest to x.
    int PlyX(int32_t ply) const;
    int32_t PlyAt(int x) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A click on the graph: the position after that many moves is to be shown.
    void PlyClicked(int32_t ply);

protected:
    // The tooltip of the move under the pointer.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<TGraphPoint> Shown;
    int32_t Ply = 0;
    QColor Background{Qt::white};
    QColor Lines{Qt::darkGray};
    QColor WhiteSide{Qt::white};
    QColor BlackSide{Qt::black};

    int ScoreY(int32_t score) const;
};
