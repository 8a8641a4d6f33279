// The three error classes of the rules engine.
#pragma once

#include <stdexcept>
#include <string>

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
