// The hint: the master's search over the game's position on the worker thread, its finding held
// until the position changes. The window shows what it reports.
#pragma once

#include "Threads.h"
#include "analysis/Search.h"

#include <QObject>

#include <memory>

class TGameController;

class THints : public QObject {
    Q_OBJECT
public:
    explicit THints(const TGameController& controller, QObject* parent = nullptr);
    ~THints() override;

    // Looks for a move in the game's position with the master's limits; false, and nothing done,
    // while the computer thinks (its own search has the processor) or without a legal move.
    bool Start();
    // The hint was for the position before: its search ends, what was shown of it goes.
    void Clear();

signals:
    // A search began; it may take the master's whole time per move.
    void Searching();
    void Found(const Analysis::TSearchReport& report);
    // What Searching or Found showed is to go.
    void Cleared();

private:
    const TGameController& Controller;
    std::unique_ptr<TWorker> Search;
    bool Shown = false;
};
