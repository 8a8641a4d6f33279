/*
 * Takes an answer from TModalSeam if there is one, otherwise runs the dialog.
 */
#include "ModalDialogs.h"

int RunModal(QDialog& dialog)
{
    if (const std::optional<int> answer = TModalSeam::Ask(dialog)) {
        dialog.setResult(*answer);
        return *answer;
    }
    return dialog.exec();
}
