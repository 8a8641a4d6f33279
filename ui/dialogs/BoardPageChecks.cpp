#include "BoardPageChecks.h"

#include "Boards.h"

#include <QCoreApplication>

#include <charconv>

namespace {

// The page's texts are the settings dialog's.
class TBoardPageTexts {
    Q_DECLARE_TR_FUNCTIONS(TBoardSettings)
};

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

QString NotAnIntegerMessage(const QString& text)
{
    return TBoardPageTexts::tr("'%1' is not a valid integer value").arg(text);
}

QString SideComplaint(int32_t side, const QString& format)
{
    if (side >= MinBoardSide && side <= MaxBoardSide)
        return {};
    return format.arg(MinBoardSide).arg(MaxBoardSide);
}

QString FreeRowsComplaint(int32_t freeRows, int32_t height)
{
    if (!IsOdd(freeRows) && IsOdd(height))
        return TBoardPageTexts::tr("Число свободных рядов должно быть нечетно.");
    if (IsOdd(freeRows) && !IsOdd(height))
        return TBoardPageTexts::tr("Число свободных рядов должно быть четно.");
    if (freeRows < 1)
        return TBoardPageTexts::tr("Число свободных рядов должно быть строго положительно.");
    if (freeRows >= height)
        return TBoardPageTexts::tr("Число свободных рядов должно быть меньше высоты доски.");
    return {};
}

int32_t FreeRowsStep(int32_t value, int32_t height)
{
    return IsOdd(value) == IsOdd(height) ? 2 : 1;
}
