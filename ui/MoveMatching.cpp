#include "MoveMatching.h"

namespace {

bool IsSeparator(char c)
{
    return c == '-' || c == ':';
}

}  // namespace

char MoveSeparator(std::string_view firstText)
{
    return firstText.find(':') != std::string_view::npos ? ':' : '-';
}

bool EndsWithSquare(std::string_view text, std::string_view square)
{
    if (square.empty() || !text.ends_with(square))
        return false;
    return text.size() == square.size() || IsSeparator(text[text.size() - square.size() - 1]);
}
