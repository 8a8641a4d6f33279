// A plain drawing surface that hands its painting and mouse presses to its owner.
#pragma once

#include <QWidget>

#include <functional>

class QPainter;

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    using TPaintHandler = std::function<void(QPainter&)>;
    using TMouseDownHandler =
        std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;

    explicit TPaintBox(QWidget* parent = nullptr);

    TPaintHandler OnPaint;
    TMouseDownHandler OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
