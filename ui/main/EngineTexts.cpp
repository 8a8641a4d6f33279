// The engine's messages in the window's words.
#include "EngineTexts.h"

#include "Errors.h"

namespace {

QString Value(const TMessage& message, size_t i)
{
    return i < message.Values.size() ? QString::fromStdString(message.Values[i]) : QString();
}

bool IsBlack(const TMessage& message, size_t i)
{
    return i < message.Values.size() && message.Values[i] == "1";
}

}  // namespace

QString TEngineTexts::Message(const TMessage& message)
{
    const auto value = [&](size_t i) { return Value(message, i); };
    switch (message.Code) {
    case TMessageCode::InvalidBoardSize:
        return tr("Неправильные параметры при создании доски: ширина=%1 высота=%2").arg(value(0), value(1));
    case TMessageCode::InvalidA1Color: return tr("Неверное значение цвета поля A1");
    case TMessageCode::InvalidSquareCode: return tr("Неправильное значение кода поля (%1)").arg(value(0));
    case TMessageCode::EmptyBoardField: return tr("Поле Board не может быть пустым.");
    case TMessageCode::FenBadPiece: return tr("неверная фигура «%1» в FEN").arg(value(0));
    case TMessageCode::FenOffBoard: return tr("поле %1 вне доски %2×%3").arg(value(0), value(1), value(2));
    case TMessageCode::FenLightSquare: return tr("поле %1 светлое").arg(value(0));
    case TMessageCode::FenSquareTwice: return tr("поле %1 указано дважды").arg(value(0));
    case TMessageCode::FenFields: return tr("в FEN «%1» должно быть три части через двоеточие").arg(value(0));
    case TMessageCode::FenSide: return tr("сторона хода в FEN должна быть W или B, а не «%1»").arg(value(0));
    case TMessageCode::FenLists:
        return tr("в FEN «%1» фигуры белых должны идти после W, черных после B").arg(value(0));
    case TMessageCode::PdnCannotRead: return tr("Не удалось прочитать файл «%1».").arg(value(0));
    case TMessageCode::PdnTooLarge: return tr("Файл больше 2 МБ: это не файл партий PDN.");
    case TMessageCode::PdnBinary: return tr("Файл не текстовый: это не файл партий PDN.");
    case TMessageCode::PdnNoGames: return tr("В файле нет ни одной партии.");
    case TMessageCode::PdnBadTagValue: return tr("Неверное значение тега %1: «%2»").arg(value(0), value(1));
    case TMessageCode::PdnUnknownGameType:
        return tr("Игра GameType «%1» не поддерживается: тег пропущен, игра определена по записи ходов.")
            .arg(value(0));
    case TMessageCode::PdnCutInTag: return tr("Файл обрывается внутри тега");
    case TMessageCode::PdnBadFen:
        return tr("Неверная позиция FEN «%1»: %2")
            .arg(value(0), message.Details.empty() ? QString() : Message(message.Details.front()));
    case TMessageCode::PdnFenFields: return tr("нужны три части через двоеточие");
    case TMessageCode::PdnFenSide: return tr("первой должна стоять сторона хода, W или B");
    case TMessageCode::PdnFenBadSquare: return tr("неверное поле «%1»").arg(value(0));
    case TMessageCode::PdnFenTwice: return tr("поле «%1» занято дважды").arg(value(0));
    case TMessageCode::PdnBadMoveText: return tr("запись хода не распознана");
    case TMessageCode::PdnIllegalMove: return tr("такого хода нет в этой позиции");
    case TMessageCode::PdnAmbiguousMove:
        return tr("записи подходят несколько разных взятий, и продолжение партии не выбирает одно из них");
    case TMessageCode::PdnItalianRules:
        return tr("итальянские шашки проверяются по ближайшим правилам: простые бьют только вперёд, дамки "
                  "ходят на одно поле, бить надо наибольшее число шашек, но простые здесь могут бить и дамок");
    case TMessageCode::PdnBrazilianRules:
        return tr("бразильские шашки проверяются по ближайшим правилам: международные на доске 8×8, где "
                  "наибольшее взятие считается для каждой шашки отдельно");
    case TMessageCode::PdnResultOnBoard:
        return tr("В последней позиции нет хода у %1, выиграли %2; результат «%3» из файла не принят.")
            .arg(IsBlack(message, 0) ? tr("черных") : tr("белых"), IsBlack(message, 1) ? tr("черные") : tr("белые"),
                 value(2));
    }
    return {};
}

QString TEngineTexts::PdnError(const TPdnError& error)
{
    QString reason = Message(error.Reason);
    if (error.PartialRules)
        reason = tr("%1 (%2)").arg(reason, Message(TMessage(*error.PartialRules)));
    if (error.MoveNumber == 0)
        return tr("%1.").arg(reason);
    return tr("Ход %1 «%2»: %3.").arg(QString::number(error.MoveNumber), QString::fromStdString(error.MoveText), reason);
}

QString TEngineTexts::Error(const std::exception& error)
{
    if (const auto* engineError = dynamic_cast<const EEngineError*>(&error))
        return Message(engineError->Message());
    return QString::fromUtf8(error.what());
}

QString TEngineTexts::Error(std::exception_ptr error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& raised) {
        return Error(raised);
    } catch (...) {
        return {};
    }
}
