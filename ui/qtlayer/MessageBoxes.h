// Message boxes with one OK button and the program's title. They are modal dialogs like any
// other, so a test answers them through the modal seam; the recorder below does just that.
#pragma once

#include "ModalDialogs.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

enum class TMessageIcon { Warning, Error, Information };

// Shows a modal box with the icon, the text and an OK button; returns when it is closed.
void ShowMessageBox(QWidget* parent, TMessageIcon icon, const QString& text);

struct TShownMessage {
    TMessageIcon Icon;
    QString Text;
    friend bool operator==(const TShownMessage&, const TShownMessage&) = default;
};

// While alive, message boxes are answered OK and appended to Shown; other dialogs pass on.
// OnShown, when set, runs while each box is up, so a test sees the window as the user would.
class TMessageBoxRecorder {
public:
    TMessageBoxRecorder();

    std::vector<TShownMessage> Shown;
    std::function<void(const TShownMessage& message)> OnShown;

private:
    TModalAnswerer Answerer;
};
