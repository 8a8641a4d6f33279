#include "StatusTexts.h"

#include "GameControllers.h"

#include <QCoreApplication>

namespace {

// The translation context of the status bar's texts.
class TStatusTexts {
    Q_DECLARE_TR_FUNCTIONS(TStatusTexts)
};

}  // namespace

QString GameResultText(TGameResult result)
{
    return result == TGameResult::WhiteWon   ? TStatusTexts::tr("Белые выиграли")
           : result == TGameResult::BlackWon ? TStatusTexts::tr("Черные выиграли")
                                             : TStatusTexts::tr("Ничья");
}

QString StatusText(const TGameController& controller)
{
    if (controller.ComputerThinking() && controller.ThinkingDepth() > 0)
        return TStatusTexts::tr("Компьютер думает… глубина %1").arg(controller.ThinkingDepth());
    if (controller.ComputerThinking())
        return TStatusTexts::tr("Компьютер думает…");
    if (controller.TurnState() == tsPerson)
        return controller.SideToMove() == 0 ? TStatusTexts::tr("Ход белых")
                                            : TStatusTexts::tr("Ход черных");
    // A drawn game may be played on with Continue, so the result counts only while halted.
    if (const TGameResult result = controller.Result(); result != TGameResult::Unknown)
        return GameResultText(result);
    return TStatusTexts::tr("Игра остановлена");
}

QString BrowsingText()
{
    return TStatusTexts::tr("Показана прежняя позиция; Esc — к игре");
}

QString CaptureRequiredText()
{
    return TStatusTexts::tr("Бить обязательно: ходить можно только отмеченными шашками");
}
