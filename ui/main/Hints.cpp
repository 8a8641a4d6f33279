// The hint's search on the worker thread.
#include "Hints.h"

#include "AnalysisOptions.h"
#include "GameControllers.h"
#include "analysis/SearchJobs.h"

THints::THints(const TGameController& controller, QObject* parent) : QObject(parent), Controller(controller)
{
}

// Its search ends before anything it reports to goes.
THints::~THints() = default;

bool THints::Start()
{
    if (Controller.ComputerThinking() || Controller.Finished())
        return false;
    Clear();
    auto toMain = [this](std::function<void()> routine) {
        QMetaObject::invokeMethod(this, std::move(routine), Qt::QueuedConnection);
    };
    auto onDone = [this](bool ok, const Analysis::TSearchReport& report) {
        Search.reset();
        if (ok && !report.Line.empty())
            emit Found(report);
    };
    Analysis::TSearchOptions options = WindowSearchOptions();
    options.Earlier = Controller.EarlierPositions();
    Search = std::make_unique<TWorker>(Analysis::MakeSearchJob(Controller.Game(), Controller.Game().Position,
                                                               Controller.MasterLimits(), {}, onDone, options),
                                       toMain);
    Shown = true;
    emit Searching();
    return true;
}

void THints::Clear()
{
    Search.reset();
    if (!Shown)
        return;
    Shown = false;
    emit Cleared();
}
