// Message boxes with one OK button and the program's title. Tests swap the real box for a
// recorder so that nothing blocks.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

enum class TMessageIcon { Warning, Error };

// Shows a modal box with the icon, the text and an OK button; returns when it is closed.
void ShowMessageBox(QWidget* parent, TMessageIcon icon, const QString& text);

struct TShownMessage {
    TMessageIcon Icon;
    QString Text;
    friend bool operator==(const TShownMessage&, const TShownMessage&) = default;
};

// While alive, boxes are appended to Shown instead of being shown.
class TMessageBoxRecorder {
public:
    TMessageBoxRecorder();
    ~TMessageBoxRecorder();
    TMessageBoxRecorder(const TMessageBoxRecorder&) = delete;
    TMessageBoxRecorder& operator=(const TMessageBoxRecorder&) = delete;

    std::vector<TShownMessage> Shown;

private:
    TMessageBoxRecorder* Previous;
};
