#include "ModalDialogs.h"

int RunModal(QDialog& dialog)
{
    // Blocks only the windows it was opened from: the help, a window of its own, stays usable
    // beside it. A test's answerer that shows the dialog finds it modal as a person would.
    if (dialog.parentWidget())
        dialog.setWindowModality(Qt::WindowModal);
    if (const std::optional<int> answer = TModalSeam::Ask(dialog)) {
        // Closed, as exec() leaves it, even by an answerer that showed it and only returned.
        dialog.hide();
        dialog.setResult(*answer);
        return *answer;
    }
    return dialog.exec();
}
