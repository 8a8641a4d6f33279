// The command line's words for the engine's messages.
#include "CliTexts.h"

#include "Errors.h"

namespace CliTexts {

namespace {

// The FEN messages, in English like the rest of the command line's own. "%s" takes the next value.
constexpr const char* FenBadPiece = "bad piece '%s' in FEN";
// Takes the square, then the two board dimensions: the values 51, 8 and 8 give "square 51 is off
// the 8x8 board".
constexpr const char* FenOffBoard = "square %s is off the %sx%s board";
constexpr const char* FenLightSquare = "square %s is a light square";
constexpr const char* FenSquareTwice = "square %s is given twice";
constexpr const char* FenFields = "FEN '%s' must have three fields separated by ':'";
constexpr const char* FenSide = "side to move in FEN must be W or B, not '%s'";
constexpr const char* FenLists = "FEN '%s' must list White's pieces after W and Black's after B";

// The game files' messages. "%s" takes the next value.
constexpr const char* PdnCannotRead = "Не удалось прочитать файл «%s».";
// Says that the file is larger than 2 MB. The figure is part of the words, so it does not follow a
// change of the limit.
constexpr const char* PdnTooLarge = "Файл больше 2 МБ: это не файл партий PDN.";
constexpr const char* PdnBinary = "Файл не текстовый: это не файл партий PDN.";
constexpr const char* PdnNoGames = "В файле нет ни одной партии.";
constexpr const char* PdnBadTagValue = "Неверное значение тега %s: «%s»";
// Says that the GameType is not supported, so the tag is skipped and the game is told from the way
// its moves are written.
constexpr const char* PdnUnknownGameType =
    "Игра GameType «%s» не поддерживается: тег пропущен, игра определена по записи ходов.";
constexpr const char* PdnCutInTag = "Файл обрывается внутри тега";
// The FEN, then why it is refused.
constexpr const char* PdnBadFen = "Неверная позиция FEN «%s»: %s";
// The FEN reasons start in lower case and have no final dot because they are worded to stand after
// the colon of PdnBadFen.
constexpr const char* PdnFenFields = "нужны три части через двоеточие";
constexpr const char* PdnFenSide = "первой должна стоять сторона хода, W или B";
constexpr const char* PdnFenBadSquare = "неверное поле «%s»";
constexpr const char* PdnFenTwice = "поле «%s» занято дважды";
// The move reasons are fragments as well: PdnMoveError and PdnGameErrorAlone add the final dot, so
// one written here would be doubled.
constexpr const char* PdnBadMoveText = "запись хода не распознана";
constexpr const char* PdnIllegalMove = "такого хода нет в этой позиции";
// Says that the text fits several different captures and that the rest of the game does not settle
// which one was meant.
constexpr const char* PdnAmbiguousMove =
    "записи подходят несколько разных взятий, и продолжение партии не выбирает одно из них";
constexpr const char* PdnPartialRules = "%s (%s)";
// Says that Italian games are checked by the nearest rules: men capture only forward, kings move
// one square and the largest capture is compulsory, but men may capture kings here.
constexpr const char* PdnItalianRules =
    "итальянские шашки проверяются по ближайшим правилам: простые бьют только вперёд, дамки ходят "
    "на одно поле, бить надо наибольшее число шашек, но простые здесь могут бить и дамок";
// Says that Brazilian games are checked as international draughts on 8×8, with the largest capture
// counted for each piece separately.
constexpr const char* PdnBrazilianRules =
    "бразильские шашки проверяются по ближайшим правилам: международные на доске 8×8, где "
    "наибольшее взятие считается для каждой шашки отдельно";
constexpr const char* PdnMoveError = "Ход %s «%s»: %s.";
constexpr const char* PdnGameErrorAlone = "%s.";
// Who has no move in the last position, who won, and the result the file gave.
constexpr const char* PdnResultOnBoard =
    "В последней позиции нет хода у %s, выиграли %s; результат «%s» из файла не принят.";
// A side by its figure, 0 White and 1 Black: whose, and who.
constexpr const char* OfSide[] = {"белых", "черных"};
constexpr const char* Side[] = {"белые", "черные"};

// The message's value i, or an empty one.
std::string_view Value(const TMessage& message, size_t i)
{
    // A missing value reads as empty, which lets MessageText ask for three values whatever the
    // message holds. The view points into the message, so it must not outlive it.
    return i < message.Values.size() ? std::string_view(message.Values[i]) : std::string_view();
}

// Any figure but "1", an empty one included, selects White's word. The values "1" and "0" in
// PdnResultOnBoard thus say that Black has no move and White won.
const char* OfFigure(const char* const (&words)[2], std::string_view figure)
{
    return words[figure == "1" ? 1 : 0];
}

// There is no default label, so a compiler that checks switches over enums can point out a code
// that is not listed.
const char* FormatOf(TMessageCode code)
{
    switch (code) {
    case TMessageCode::FenBadPiece: return FenBadPiece;
    case TMessageCode::FenOffBoard: return FenOffBoard;
    case TMessageCode::FenLightSquare: return FenLightSquare;
    case TMessageCode::FenSquareTwice: return FenSquareTwice;
    case TMessageCode::FenFields: return FenFields;
    case TMessageCode::FenSide: return FenSide;
    case TMessageCode::FenLists: return FenLists;
    case TMessageCode::PdnCannotRead: return PdnCannotRead;
    case TMessageCode::PdnTooLarge: return PdnTooLarge;
    case TMessageCode::PdnBinary: return PdnBinary;
    case TMessageCode::PdnNoGames: return PdnNoGames;
    case TMessageCode::PdnBadTagValue: return PdnBadTagValue;
    case TMessageCode::PdnUnknownGameType: return PdnUnknownGameType;
    case TMessageCode::PdnCutInTag: return PdnCutInTag;
    case TMessageCode::PdnFenFields: return PdnFenFields;
    case TMessageCode::PdnFenSide: return PdnFenSide;
    case TMessageCode::PdnFenBadSquare: return PdnFenBadSquare;
    case TMessageCode::PdnFenTwice: return PdnFenTwice;
    case TMessageCode::PdnBadMoveText: return PdnBadMoveText;
    case TMessageCode::PdnIllegalMove: return PdnIllegalMove;
    case TMessageCode::PdnAmbiguousMove: return PdnAmbiguousMove;
    case TMessageCode::PdnItalianRules: return PdnItalianRules;
    case TMessageCode::PdnBrazilianRules: return PdnBrazilianRules;
    // MessageText words these codes itself before it would come here, because they need more than
    // a format filled with plain values.
    case TMessageCode::InvalidBoardSize:
    case TMessageCode::InvalidSquareCode:
    case TMessageCode::InvalidA1Color:
    case TMessageCode::EmptyBoardField:
    case TMessageCode::PdnBadFen:
    case TMessageCode::PdnResultOnBoard: break;
    }
    return "";
}

}  // namespace

// Copies format and puts the next argument in place of each "%s". Arguments left over are ignored,
// and once they run out a "%s" stays as it is: "%s of %s" with the single argument "3" gives "3 of
// %s". Inserted text is not scanned again, so a "%s" inside a file name or move is printed
// literally.
std::string FormatText(const char* format, std::initializer_list<std::string_view> args)
{
    std::string text;
    auto next = args.begin();
    for (const char* c = format; *c != 0; ++c) {
        // Reading c[1] stays within the string, since c[0] is not the terminator. A lone '%' falls
        // through and is copied.
        if (c[0] == '%' && c[1] == 's' && next != args.end()) {
            text += *next++;
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

std::string MessageText(const TMessage& message)
{
    switch (message.Code) {
    case TMessageCode::InvalidBoardSize:
    case TMessageCode::InvalidSquareCode:
    case TMessageCode::InvalidA1Color:
    case TMessageCode::EmptyBoardField: return TableText(message);
    case TMessageCode::PdnBadFen:
        // A refused FEN carries its reason as a nested message, worded by calling this function
        // again. The temporary strings live until FormatText has returned its own copy, so the
        // views passed to it stay valid.
        return FormatText(PdnBadFen, {Value(message, 0), message.Details.empty() ? "" : MessageText(message.Details[0])});
    case TMessageCode::PdnResultOnBoard:
        return FormatText(PdnResultOnBoard,
                          {OfFigure(OfSide, Value(message, 0)), OfFigure(Side, Value(message, 1)), Value(message, 2)});
    default:
        // Three values are passed for every format; one with fewer "%s" leaves the rest unused.
        return FormatText(FormatOf(message.Code), {Value(message, 0), Value(message, 1), Value(message, 2)});
    }
}

std::string PdnReasonText(const TPdnError& error)
{
    const std::string reason = MessageText(error.Reason);
    if (!error.PartialRules)
        return reason;
    // PartialRules is itself a message code, so a message without values is built from it and its
    // text goes in brackets after the reason.
    return FormatText(PdnPartialRules, {reason, MessageText(TMessage(*error.PartialRules))});
}

std::string PdnErrorText(const TPdnError& error)
{
    // Move number 0 marks an error that belongs to no move, such as a bad starting position, so
    // only the reason is given.
    if (error.MoveNumber == 0)
        return FormatText(PdnGameErrorAlone, {PdnReasonText(error)});
    return FormatText(PdnMoveError, {std::to_string(error.MoveNumber), error.MoveText, PdnReasonText(error)});
}

}  // namespace CliTexts
