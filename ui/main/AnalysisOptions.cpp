#include "AnalysisOptions.h"

#include "UserSettings.h"
#include "analysis/SearchLimits.h"
#include "analysis/tables/EndgameStore.h"

#include <algorithm>
#include <thread>

namespace {

const QLatin1String MasterTimeKey("analysis/masterTimeMs");
const QLatin1String PanelKey("analysis/panel");
const QLatin1String SearchThreadsKey("analysis/searchThreads");

}  // namespace

TAnalysisOptions LoadAnalysisOptions()
{
    QSettings settings = OpenUserSettings();
    TAnalysisOptions options;
    options.MasterTimeMs = settings.value(MasterTimeKey, qlonglong{options.MasterTimeMs}).toLongLong();
    // A time spoilt by hand would mean no limit at all.
    if (options.MasterTimeMs <= 0)
        options.MasterTimeMs = TAnalysisOptions{}.MasterTimeMs;
    options.Panel = settings.value(PanelKey, options.Panel).toBool();
    options.SearchThreads = std::clamp(settings.value(SearchThreadsKey, options.SearchThreads).toInt(), 0,
                                       Analysis::MaxSearchThreads);
    return options;
}

void SaveAnalysisOptions(const TAnalysisOptions& options)
{
    QSettings settings = OpenUserSettings();
    settings.setValue(MasterTimeKey, qlonglong{options.MasterTimeMs});
    settings.setValue(PanelKey, options.Panel);
    settings.setValue(SearchThreadsKey, options.SearchThreads);
}

int32_t SearchThreadCount(const TAnalysisOptions& options)
{
    if (options.SearchThreads > 0)
        return options.SearchThreads;
    return std::clamp(static_cast<int32_t>(std::thread::hardware_concurrency()), 1, Analysis::MaxSearchThreads);
}

Analysis::TSearchOptions WindowSearchOptions()
{
    Analysis::TSearchOptions options;
    options.Endgames = &Analysis::UserEndgameStore();
    return options;
}
