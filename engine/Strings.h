// The program's own texts, in one place. UTF-8.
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

// The program's title, shown as the application title and in every message box.
inline constexpr const char* AppTitle = "Зорвин";

// Start-up without enough skin images, or with a default skin that cannot be used.
inline constexpr const char* InvalidResource = "Invalid resourse";

// A computer turn that ended without a move to apply.
inline constexpr const char* ComputerMoveFailed =
    "Компьютер не смог сделать ход. Игра остановлена: продолжите её командой «Продолжение» "
    "или верните ход.";

// The move record: header of its columns and the mark of White's skipped move after a set-up.
inline constexpr const char* MoveNumberHeader = "№";
inline constexpr const char* WhiteHeader = "Белые";
inline constexpr const char* BlackHeader = "Черные";
inline constexpr const char* SkippedWhiteMove = "...";

// The board page of the settings dialog: its status line reads StatusOK or the first complaint.
inline constexpr const char* StatusOK = "OK";
inline constexpr const char* WidthOutOfRange = "Ширина должна быть в пределах от %d до %d.";
inline constexpr const char* HeightOutOfRange = "Высота должна быть в пределах от %d до %d.";
inline constexpr const char* FreeRowsMustBeOdd = "Число свободных рядов должно быть нечетно.";
inline constexpr const char* FreeRowsMustBeEven = "Число свободных рядов должно быть четно.";
inline constexpr const char* FreeRowsMustBePositive =
    "Число свободных рядов должно быть строго положительно.";
inline constexpr const char* FreeRowsMustBeBelowHeight =
    "Число свободных рядов должно быть меньше высоты доски.";
// A typed text that is no integer; %s is the text as typed.
inline constexpr const char* NotAnInteger = "'%s' is not a valid integer value";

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
inline constexpr const char* PdnGameErrorAlone = "%s.";
inline constexpr const char* ComputerPlayer = "Компьютер, уровень %d";

// Games on file and positions through the clipboard, in the main window.
inline constexpr const char* PersonPlayerName = "Человек";
inline constexpr const char* SaveGameTitle = "Сохранить партию";
inline constexpr const char* OpenGameTitle = "Открыть партию";
inline constexpr const char* GameFileFilter = "Партии PDN (*.pdn);;Все файлы (*)";
inline constexpr const char* ChooseGameTitle = "Выбор партии";
inline constexpr const char* ChooseGameLabel = "Партии в файле:";
inline constexpr const char* CannotWriteGame = "Не удалось записать файл «%s».";
inline constexpr const char* CannotOpenGame = "Партию из файла «%s» открыть нельзя. %s";
inline constexpr const char* CannotPastePosition = "В буфере обмена нет позиции для этой доски: %s.";

}  // namespace Strings
