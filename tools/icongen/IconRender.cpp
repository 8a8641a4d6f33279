#include "IconRender.h"

#include <QPainter>

#include <cstdio>

namespace {

QColor ToQColor(const Colour& colour)
{
    return QColor(colour.Red, colour.Green, colour.Blue, colour.Alpha);
}

// Fill attributes for SVG; the opacity only where the colour is see-through.
std::string SvgPaint(const char* attribute, const Colour& colour)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s=\"#%02x%02x%02x\"", attribute, colour.Red, colour.Green, colour.Blue);
    std::string paint = text;
    if (colour.Alpha != 255) {
        std::snprintf(text, sizeof text, " %s-opacity=\"%.3g\"", attribute, colour.Alpha / 255.0);
        paint += text;
    }
    return paint;
}

std::string SvgElement(const Shape& shape)
{
    char text[160];
    switch (shape.Type) {
    case Shape::Rect:
        std::snprintf(text, sizeof text, "<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" ", shape.X, shape.Y,
                      shape.Width, shape.Height);
        return text + SvgPaint("fill", shape.Fill) + "/>";
    case Shape::RoundRect:
        std::snprintf(text, sizeof text, "<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" ", shape.X,
                      shape.Y, shape.Width, shape.Height, shape.CornerRadius);
        return text + SvgPaint("fill", shape.Fill) + "/>";
    case Shape::Disc:
        std::snprintf(text, sizeof text, "<circle cx=\"%g\" cy=\"%g\" r=\"%g\" ", shape.X, shape.Y, shape.Width);
        return text + SvgPaint("fill", shape.Fill) + "/>";
    case Shape::Ring:
        std::snprintf(text, sizeof text, "<circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"none\" stroke-width=\"%g\" ",
                      shape.X, shape.Y, shape.Width, shape.Height);
        return text + SvgPaint("stroke", shape.Fill) + "/>";
    }
    return {};
}

} // namespace

QImage RenderIcon(const std::vector<Shape>& shapes, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / IconUnits, size / IconUnits);
    for (const Shape& shape : shapes) {
        const QColor colour = ToQColor(shape.Fill);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        switch (shape.Type) {
        case Shape::Rect:
            painter.drawRect(QRectF(shape.X, shape.Y, shape.Width, shape.Height));
            break;
        case Shape::RoundRect:
            painter.drawRoundedRect(QRectF(shape.X, shape.Y, shape.Width, shape.Height), shape.CornerRadius,
                                    shape.CornerRadius);
            break;
        case Shape::Disc:
            painter.drawEllipse(QPointF(shape.X, shape.Y), shape.Width, shape.Width);
            break;
        case Shape::Ring:
            painter.setPen(QPen(colour, shape.Height));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QPointF(shape.X, shape.Y), shape.Width, shape.Width);
            break;
        }
    }
    return image;
}

std::string IconSvg(const std::vector<Shape>& shapes)
{
    char header[160];
    std::snprintf(header, sizeof header,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" viewBox=\"0 0 %g %g\">\n",
                  IconUnits, IconUnits, IconUnits, IconUnits);
    std::string svg = header;
    for (const Shape& shape : shapes)
        svg += "  " + SvgElement(shape) + "\n";
    return svg + "</svg>\n";
}
