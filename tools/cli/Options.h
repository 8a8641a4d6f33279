// Command-line options: "--name value" pairs and flags, each taken once by the command that knows it.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Bad input: printed as one line on stderr, exit status 2.
class TCliError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TOptions {
public:
    explicit TOptions(std::vector<std::string> args);

    // The value after "--name", or none when the option is absent. Raises TCliError when the
    // value is missing or the option is given twice.
    std::optional<std::string> Value(const std::string& name);
    // The value as an integer within min..max, or none when absent.
    std::optional<int64_t> Integer(const std::string& name, int64_t min, int64_t max);
    // Whether the valueless option "--name" is present.
    bool Flag(const std::string& name);
    // The first argument that is neither an option nor a value already taken, or none. Take the
    // options with values first.
    std::optional<std::string> Argument();
    // Raises TCliError for the first argument no one has taken.
    void CheckAllUsed() const;

private:
    std::vector<std::string> Args;
    std::vector<bool> Used;

    std::optional<size_t> Find(const std::string& name);
};

// A whole decimal integer, or none.
std::optional<int64_t> ParseInteger(const std::string& text);
