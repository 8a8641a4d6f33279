#include "BoardPageChecks.h"

#include "Boards.h"
#include "Errors.h"
#include "Strings.h"

#include <charconv>

namespace {

bool IsOdd(int32_t value)
{
    return value % 2 != 0;
}

}  // namespace

std::optional<int32_t> ParseInteger(std::string_view text)
{
    // from_chars takes a minus but no plus; a plus may only stand before a digit.
    if (text.size() > 1 && text.front() == '+' && text[1] >= '0' && text[1] <= '9')
        text.remove_prefix(1);
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::string NotAnIntegerMessage(std::string_view text)
{
    const std::string_view format = Strings::NotAnInteger;
    const size_t at = format.find("%s");
    std::string message(format.substr(0, at));
    message += text;
    message += format.substr(at + 2);
    return message;
}

std::string SideComplaint(int32_t side, const char* format)
{
    if (side >= MinBoardSide && side <= MaxBoardSide)
        return {};
    return FormatMessage(format, MinBoardSide, MaxBoardSide);
}

const char* FreeRowsComplaint(int32_t freeRows, int32_t height)
{
    if (!IsOdd(freeRows) && IsOdd(height))
        return Strings::FreeRowsMustBeOdd;
    if (IsOdd(freeRows) && !IsOdd(height))
        return Strings::FreeRowsMustBeEven;
    if (freeRows < 1)
        return Strings::FreeRowsMustBePositive;
    if (freeRows >= height)
        return Strings::FreeRowsMustBeBelowHeight;
    return nullptr;
}

int32_t FreeRowsStep(int32_t value, int32_t height)
{
    return IsOdd(value) == IsOdd(height) ? 2 : 1;
}
