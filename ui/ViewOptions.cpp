#include "ViewOptions.h"

#include <QSettings>

namespace {

// Named here rather than by the application, so that every way of starting the program finds
// the same file.
QSettings OpenSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("zorvin"), QStringLiteral("zorvin"));
}

struct TOptionKey {
    const char* Key;
    bool TViewOptions::*Value;
};

constexpr TOptionKey OptionKeys[] = {
    {"view/statusBar", &TViewOptions::StatusBar},
    {"view/lastMove", &TViewOptions::LastMove},
    {"view/destinations", &TViewOptions::Destinations},
    {"view/coordinates", &TViewOptions::Coordinates},
};

}  // namespace

TViewOptions LoadViewOptions()
{
    QSettings settings = OpenSettings();
    TViewOptions options;
    for (const TOptionKey& option : OptionKeys) {
        options.*option.Value =
            settings.value(QLatin1String(option.Key), options.*option.Value).toBool();
    }
    return options;
}

void SaveViewOptions(const TViewOptions& options)
{
    QSettings settings = OpenSettings();
    for (const TOptionKey& option : OptionKeys)
        settings.setValue(QLatin1String(option.Key), options.*option.Value);
}
