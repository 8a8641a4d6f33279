// A person at the board: answers with the legal move the board's input has chosen.
#pragma once

#include "Players.h"

class TPersonPlayer final : public TPlayer {
public:
    void Ask(const TPlayerRequest& request) override { Answer = request.Answer; }
    void Stop() override { Answer = nullptr; }
    bool Thinking() const override { return Answer != nullptr; }
    bool IsPerson() const override { return true; }

    // The move the person chose; false when the person was not asked.
    bool Choose(const TPlayerMove& move);

private:
    TPlayerAnswer Answer;
};
