// The rules engine's errors in the words of the program's string table.
#include "Errors.h"

#include "Strings.h"

#include <cstdio>
#include <string>

// The message's values are whole numbers (sizes, square codes), filled into format in their order.
std::string TableText(const TMessage& message)
{
    const auto value = [&](size_t i) { return i < message.Values.size() ? std::stoi(message.Values[i]) : 0; };
    char buffer[256];
    switch (message.Code) {
    case TMessageCode::InvalidBoardSize:
        std::snprintf(buffer, sizeof buffer, Strings::InvalidBoardSize, value(0), value(1));
        return buffer;
    case TMessageCode::InvalidSquareCode:
        std::snprintf(buffer, sizeof buffer, Strings::InvalidSquareCode, value(0));
        return buffer;
    case TMessageCode::InvalidA1Color:
        return Strings::InvalidA1Color;
    case TMessageCode::EmptyBoardField:
        return Strings::EmptyBoardField;
    default:
        return {};
    }
}

EEngineError::EEngineError(TMessage message) : std::runtime_error(TableText(message)), Said(std::move(message)) {}
