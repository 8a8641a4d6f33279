#include "Options.h"

#include <charconv>

TOptions::TOptions(std::vector<std::string> args) : Args(std::move(args)), Used(Args.size(), false) {}

std::optional<size_t> TOptions::Find(const std::string& name)
{
    const std::string option = "--" + name;
    std::optional<size_t> found;
    for (size_t i = 0; i < Args.size(); ++i) {
        if (Args[i] != option)
            continue;
        if (found)
            throw TCliError(option + " is given twice");
        found = i;
    }
    return found;
}

std::optional<std::string> TOptions::Value(const std::string& name)
{
    const std::optional<size_t> at = Find(name);
    if (!at)
        return std::nullopt;
    if (*at + 1 >= Args.size())
        throw TCliError("missing value for --" + name);
    Used[*at] = true;
    Used[*at + 1] = true;
    return Args[*at + 1];
}

std::optional<int64_t> TOptions::Integer(const std::string& name, int64_t min, int64_t max)
{
    const std::optional<std::string> text = Value(name);
    if (!text)
        return std::nullopt;
    const std::optional<int64_t> value = ParseInteger(*text);
    if (!value || *value < min || *value > max)
        throw TCliError("--" + name + " must be a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max) + ", not '" + *text + "'");
    return value;
}

bool TOptions::Flag(const std::string& name)
{
    const std::optional<size_t> at = Find(name);
    if (at)
        Used[*at] = true;
    return at.has_value();
}

std::optional<std::string> TOptions::Argument()
{
    for (size_t i = 0; i < Args.size(); ++i) {
        if (Used[i] || Args[i].rfind("--", 0) == 0)
            continue;
        Used[i] = true;
        return Args[i];
    }
    return std::nullopt;
}

void TOptions::CheckAllUsed() const
{
    for (size_t i = 0; i < Args.size(); ++i) {
        if (Used[i])
            continue;
        if (Args[i].rfind("--", 0) == 0)
            throw TCliError("unknown option '" + Args[i] + "'");
        throw TCliError("unexpected argument '" + Args[i] + "'");
    }
}

std::optional<int64_t> ParseInteger(const std::string& text)
{
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}
