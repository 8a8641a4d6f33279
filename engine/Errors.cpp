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
