// The three error classes of the rules engine.
#pragma once

#include <stdexcept>
#include <initializer_list>
#include <string>
#include <string_view>

class EInvalidBoard : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EInvalidCode : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EInvalidGame : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// printf-style formatting of a message from the string table.
std::string FormatMessage(const char* format, int a);
std::string FormatMessage(const char* format, int a, int b);
// The same for texts: each "%s" of format takes the next argument.
std::string FormatText(const char* format, std::initializer_list<std::string_view> args);
