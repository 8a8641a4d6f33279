// A spinner of two arrows, not attached to any edit: it keeps a position within a range and
// reports every step as an up or a down click. At either end of the range the arrow towards it
// reports nothing.
#pragma once

#include <QWidget>

#include <functional>

class QToolButton;

enum class TUpDownDirection { Up, Down };

class TUpDown : public QWidget {
    Q_OBJECT
public:
    TUpDown(int min, int max, int position, QWidget* parent = nullptr);

    int Min() const { return MinPosition; }
    int Max() const { return MaxPosition; }
    int Position() const { return CurrentPosition; }
    // Moves without reporting a click; kept within the range.
    void SetPosition(int position);

    // What a press of that arrow does: one step and its click, unless at the end of the range.
    void Click(TUpDownDirection direction);

    std::function<void(TUpDownDirection)> OnClick;

    QToolButton* UpButton = nullptr;
    QToolButton* DownButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int MinPosition;
    int MaxPosition;
    int CurrentPosition;
};
