// The three error classes of the rules engine. Each carries its message twice: as the program's
// string table writes it (what()), and as a code with its values for the window's own words.
#pragma once

#include "Messages.h"

#include <stdexcept>
#include <string>

// The message as the program's string table writes it; empty for a code the table has no text for.
std::string TableText(const TMessage& message);

class EEngineError : public std::runtime_error {
public:
    explicit EEngineError(TMessage message);
    const TMessage& Message() const { return Said; }

private:
    TMessage Said;
};

class EInvalidBoard : public EEngineError {
public:
    using EEngineError::EEngineError;
};

class EInvalidCode : public EEngineError {
public:
    using EEngineError::EEngineError;
};

class EInvalidGame : public EEngineError {
public:
    using EEngineError::EEngineError;
};
