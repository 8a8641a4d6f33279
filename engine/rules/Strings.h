// The texts of the engine and the command line, in one place. UTF-8. The windows keep theirs
// in ui/, translatable.
#pragma once

namespace Strings {

// Rules engine errors (printf-style where they carry values).
inline constexpr const char* InvalidBoardSize =
    "Неправильные параметры при создании доски: ширина=%d высота=%d";
inline constexpr const char* InvalidA1Color = "Неверное значение цвета поля A1";
inline constexpr const char* InvalidSquareCode = "Неправильное значение кода поля (%d)";
inline constexpr const char* EmptyBoardField = "Поле Board не может быть пустым.";

// Results of a game.
inline constexpr const char* WhiteWon = "Белые выиграли";
inline constexpr const char* BlackWon = "Черные выиграли";
inline constexpr const char* Draw = "Ничья";

// Games on file (PDN). "%s" takes a text.
inline constexpr const char* PdnCannotRead = "Не удалось прочитать файл «%s».";
inline constexpr const char* PdnTooLarge = "Файл больше 2 МБ: это не файл партий PDN.";
inline constexpr const char* PdnBinary = "Файл не текстовый: это не файл партий PDN.";
inline constexpr const char* PdnNoGames = "В файле нет ни одной партии.";
inline constexpr const char* PdnNoSuchGame = "В файле нет партии номер %s.";
inline constexpr const char* PdnBadTagValue = "Неверное значение тега %s: «%s»";
inline constexpr const char* PdnUnknownGameType =
    "Игра GameType «%s» не поддерживается: тег пропущен, игра определена по записи ходов.";
inline constexpr const char* PdnCutInTag = "Файл обрывается внутри тега";
inline constexpr const char* PdnBadFen = "Неверная позиция FEN «%s»: %s";
inline constexpr const char* PdnFenFields = "нужны три части через двоеточие";
inline constexpr const char* PdnFenSide = "первой должна стоять сторона хода, W или B";
inline constexpr const char* PdnFenBadSquare = "неверное поле «%s»";
inline constexpr const char* PdnFenTwice = "поле «%s» занято дважды";
inline constexpr const char* PdnBadMoveText = "запись хода не распознана";
inline constexpr const char* PdnIllegalMove = "такого хода нет в этой позиции";
inline constexpr const char* PdnAmbiguousMove =
    "записи подходят несколько разных взятий, и продолжение партии не выбирает одно из них";
inline constexpr const char* PdnPartialRules = "%s (%s)";
inline constexpr const char* PdnItalianRules =
    "итальянские шашки проверяются по ближайшим правилам: простые бьют только вперёд, дамки ходят "
    "на одно поле, бить надо наибольшее число шашек, но простые здесь могут бить и дамок";
inline constexpr const char* PdnBrazilianRules =
    "бразильские шашки проверяются по ближайшим правилам: международные на доске 8×8, где "
    "наибольшее взятие считается для каждой шашки отдельно";
inline constexpr const char* PdnMoveError = "Ход %s «%s»: %s.";
// Who has no move in the last position, who won, and the result the file gave.
inline constexpr const char* PdnResultOnBoard =
    "В последней позиции нет хода у %s, выиграли %s; результат «%s» из файла не принят.";
inline constexpr const char* OfWhite = "белых";
inline constexpr const char* OfBlack = "черных";
inline constexpr const char* WhiteSide = "белые";
inline constexpr const char* BlackSide = "черные";
inline constexpr const char* PdnGameErrorAlone = "%s.";
inline constexpr const char* ComputerPlayer = "Компьютер, уровень %d";

}  // namespace Strings
