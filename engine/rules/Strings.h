// The program's string table of the rules engine's errors (printf-style where they carry values).
// UTF-8. Every other text is the window's (ui/, translatable) or the command line's (tools/cli/).
#pragma once

namespace Strings {

inline constexpr const char* InvalidBoardSize =
    "Неправильные параметры при создании доски: ширина=%d высота=%d";
inline constexpr const char* InvalidA1Color = "Неверное значение цвета поля A1";
inline constexpr const char* InvalidSquareCode = "Неправильное значение кода поля (%d)";
inline constexpr const char* EmptyBoardField = "Поле Board не может быть пустым.";

}  // namespace Strings
