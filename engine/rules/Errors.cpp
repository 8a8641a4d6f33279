// The texts of the rules engine's errors, filled in with their values.
#include "Errors.h"

#include <cstdio>

std::string FormatMessage(const char* format, int a)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a);
    return buffer;
}

std::string FormatMessage(const char* format, int a, int b)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

std::string FormatText(const char* format, std::initializer_list<std::string_view> args)
{
    std::string text;
    auto next = args.begin();
    for (const char* c = format; *c != 0; ++c) {
        if (c[0] == '%' && c[1] == 's' && next != args.end()) {
            text += *next++;
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}
