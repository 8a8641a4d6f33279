// Every modal dialog of the program runs through RunModal, so that a test can answer it at once,
// without an event loop and without waiting: the answerer fills the dialog in as a person would,
// closes it (its OK or Cancel button's click, or done()) and returns the result.
#pragma once

#include "Seams.h"

#include <QDialog>

#include <functional>
#include <optional>

using TModalSeam = TSeam<QDialog&, int>;
// Alive in a test: answers the dialogs it knows; nullopt leaves a dialog to the answerer before.
using TModalAnswerer = TModalSeam::TAnswerer;

// Shows the dialog modally and returns its result, or the answer of a test's answerer. A dialog
// with a parent blocks only the window it was opened from and that window's own parents, never
// the help window.
int RunModal(QDialog& dialog);

// An answer for dialogs of one class only: answer gets the dialog and returns its result.
template <typename TDialog>
TModalSeam::TAnswer AnswerDialogsOf(std::function<int(TDialog& dialog)> answer)
{
    return [answer = std::move(answer)](QDialog& dialog) -> std::optional<int> {
        if (auto* wanted = qobject_cast<TDialog*>(&dialog))
            return answer(*wanted);
        return std::nullopt;
    };
}
