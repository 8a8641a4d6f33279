// The evaluation graph, drawn with QPainter.
#include "EvaluationGraphs.h"

#include "BoardMarks.h"
#include "Skins.h"
#include "analysis/Search.h"

#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int Margin = 6;
constexpr int DotRadius = 3;
constexpr int MinimumWidth = 160;
constexpr int PreferredWidth = 480;
constexpr int PreferredHeight = 120;

// A tile's colour at its middle: the piece itself, or the plain square.
QColor TileColor(const QImage& skin, TSkinTile tile)
{
    const int width = SkinTileWidth(skin);
    return skin.pixelColor(static_cast<int>(tile) * width + width / 2, SkinTileHeight(skin) / 2);
}

QColor MarkDotColor(Analysis::TMark mark)
{
    switch (mark) {
    case Analysis::TMark::None:
        break;
    case Analysis::TMark::Inaccuracy:
        return {230, 190, 40};
    case Analysis::TMark::Mistake:
        return {240, 120, 20};
    case Analysis::TMark::Blunder:
        return {210, 20, 20};
    case Analysis::TMark::MissedWin:
        return {150, 40, 200};
    }
    return {};
}

}  // namespace

TEvaluationGraph::TEvaluationGraph(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EvaluationGraph"));
    setCursor(Qt::PointingHandCursor);
}

void TEvaluationGraph::SetPoints(std::vector<TGraphPoint> points)
{
    Shown = std::move(points);
    Ply = std::clamp<int32_t>(Ply, 0, static_cast<int32_t>(Shown.size()));
    update();
}

void TEvaluationGraph::SetShownPly(int32_t ply)
{
    Ply = ply;
    update();
}

void TEvaluationGraph::SetSkin(const QImage& skin)
{
    Background = TileColor(skin, LightSquareTile);
    Lines = TileColor(skin, DarkSquareTile);
    WhiteSide = TileColor(skin, WhiteManTile);
    BlackSide = TileColor(skin, BlackManTile);
    update();
}

int TEvaluationGraph::PlyX(int32_t ply) const
{
    const int moves = std::max<int>(1, static_cast<int>(Shown.size()));
    return Margin + static_cast<int>(static_cast<int64_t>(ply) * (width() - 2 * Margin) / moves);
}

int32_t TEvaluationGraph::PlyAt(int x) const
{
    const int moves = static_cast<int>(Shown.size());
    const int span = std::max(1, width() - 2 * Margin);
    const int ply = ((x - Margin) * moves + span / 2) / span;
    return std::clamp(ply, 0, moves);
}

int TEvaluationGraph::ScoreY(int32_t score) const
{
    const int32_t clipped = Analysis::PliesToEnd(score) ? (score > 0 ? ClipScore : -ClipScore)
                                                         : std::clamp(score, -ClipScore, ClipScore);
    const int half = (height() - 2 * Margin) / 2;
    return height() / 2 - static_cast<int>(static_cast<int64_t>(clipped) * half / ClipScore);
}

QSize TEvaluationGraph::sizeHint() const
{
    return {PreferredWidth, PreferredHeight};
}

QSize TEvaluationGraph::minimumSizeHint() const
{
    return {MinimumWidth, PreferredHeight};
}

void TEvaluationGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Background);
    const int middle = height() / 2;
    // White's share from the bottom up to the curve, Black's from the top down to it, over each
    // run of moves the analysis has reached; the start counts as even.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    size_t from = 0;
    while (from < Shown.size()) {
        if (!Shown[from].Score) {
            ++from;
            continue;
        }
        size_t to = from;
        QPainterPath curve;
        const int32_t firstPly = static_cast<int32_t>(from) + 1;
        curve.moveTo(PlyX(firstPly), ScoreY(*Shown[from].Score));
        while (to < Shown.size() && Shown[to].Score) {
            curve.lineTo(PlyX(static_cast<int32_t>(to) + 1), ScoreY(*Shown[to].Score));
            ++to;
        }
        const int left = PlyX(firstPly);
        const int right = PlyX(static_cast<int32_t>(to));
        QPainterPath below = curve;
        below.lineTo(right, height());
        below.lineTo(left, height());
        below.closeSubpath();
        QPainterPath above = curve;
        above.lineTo(right, 0);
        above.lineTo(left, 0);
        above.closeSubpath();
        painter.setBrush(WhiteSide);
        painter.drawPath(below);
        painter.setBrush(BlackSide);
        painter.drawPath(above);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Lines, 1.5));
        painter.drawPath(curve);
        painter.setPen(Qt::NoPen);
        from = to;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Even, and a man either way.
    painter.setPen(QPen(Lines, 1));
    painter.drawLine(Margin, middle, width() - Margin, middle);
    painter.setPen(QPen(Lines, 1, Qt::DotLine));
    for (const int32_t man : {100, -100})
        painter.drawLine(Margin, ScoreY(man), width() - Margin, ScoreY(man));

    const int shownX = PlyX(Ply);
    painter.setPen(QPen(MarkColor(TBoardMark::LastMove), 2));
    painter.drawLine(shownX, 0, shownX, height());

    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < Shown.size(); ++i) {
        if (!Shown[i].Score || Shown[i].Mark == Analysis::TMark::None)
            continue;
        painter.setPen(QPen(Lines, 1));
        painter.setBrush(MarkDotColor(Shown[i].Mark));
        painter.drawEllipse(QPoint(PlyX(static_cast<int32_t>(i) + 1), ScoreY(*Shown[i].Score)), DotRadius,
                            DotRadius);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Lines, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool TEvaluationGraph::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int32_t ply = PlyAt(help->pos().x());
    if (ply >= 1 && !Shown[static_cast<size_t>(ply - 1)].Tip.isEmpty())
        QToolTip::showText(help->globalPos(), Shown[static_cast<size_t>(ply - 1)].Tip, this);
    else
        QToolTip::hideText();
    return true;
}

void TEvaluationGraph::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !Shown.empty())
        emit PlyClicked(PlyAt(event->position().toPoint().x()));
}
