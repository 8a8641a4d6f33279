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

}  // namespace Strings
