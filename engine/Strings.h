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

// Start-up without enough skin images.
inline constexpr const char* InvalidResource = "Invalid resourse";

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

}  // namespace Strings
