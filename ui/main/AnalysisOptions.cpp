#include "AnalysisOptions.h"

#include "UserSettings.h"

namespace {

const QLatin1String MasterTimeKey("analysis/masterTimeMs");
const QLatin1String PanelKey("analysis/panel");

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
    return options;
}

void SaveAnalysisOptions(const TAnalysisOptions& options)
{
    QSettings settings = OpenUserSettings();
    settings.setValue(MasterTimeKey, qlonglong{options.MasterTimeMs});
    settings.setValue(PanelKey, options.Panel);
}
