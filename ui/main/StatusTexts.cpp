#include "StatusTexts.h"

#include "GameControllers.h"
#include "Strings.h"

QString GameResultText(TGameResult result)
{
    const char* text = result == TGameResult::WhiteWon   ? Strings::WhiteWon
                       : result == TGameResult::BlackWon ? Strings::BlackWon
                                                         : Strings::Draw;
    return QString::fromUtf8(text);
}

QString StatusText(const TGameController& controller)
{
    if (controller.ComputerThinking())
        return QStringLiteral("Компьютер думает…");
    if (controller.TurnState() == tsPerson)
        return controller.SideToMove() == 0 ? QStringLiteral("Ход белых")
                                            : QStringLiteral("Ход черных");
    // A drawn game may be played on with Continue, so the result counts only while halted.
    if (const TGameResult result = controller.Result(); result != TGameResult::Unknown)
        return GameResultText(result);
    return QStringLiteral("Игра остановлена");
}

QString CaptureRequiredText()
{
    return QStringLiteral("Бить обязательно: ходить можно только отмеченными шашками");
}
