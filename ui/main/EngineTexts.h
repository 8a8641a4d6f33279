// The engine's messages in the window's words, through the translation.
#pragma once

#include "Messages.h"
#include "PdnReplay.h"

#include <QCoreApplication>
#include <QString>

#include <exception>

class TEngineTexts {
    Q_DECLARE_TR_FUNCTIONS(TEngineTexts)

public:
    static QString Message(const TMessage& message);
    // Why a game file's game does not replay: the move and the reason, or the reason alone.
    static QString PdnError(const TPdnError& error);
    // An error the engine raised, in words; any other by its own text; none, none.
    static QString Error(const std::exception& error);
    static QString Error(std::exception_ptr error);
};
