#include "ViewOptions.h"

#include "UserSettings.h"

namespace {

struct TOptionKey {
    const char* Key;
    bool TViewOptions::*Value;
};

constexpr TOptionKey OptionKeys[] = {
    {"view/statusBar", &TViewOptions::StatusBar},
    {"view/lastMove", &TViewOptions::LastMove},
    {"view/destinations", &TViewOptions::Destinations},
    {"view/coordinates", &TViewOptions::Coordinates},
    {"view/boardTurned", &TViewOptions::BoardTurned},
    {"view/autoTurn", &TViewOptions::AutoTurn},
    {"view/showMoves", &TViewOptions::ShowMoves},
    {"view/numberedSquares", &TViewOptions::NumberedSquares},
};

}  // namespace

bool BoardTurnedFor(const TViewOptions& options, bool whitePerson, bool blackPerson)
{
    if (options.AutoTurn && whitePerson != blackPerson)
        return blackPerson;
    return options.BoardTurned;
}

TViewOptions LoadViewOptions()
{
    QSettings settings = OpenUserSettings();
    TViewOptions options;
    for (const TOptionKey& option : OptionKeys) {
        options.*option.Value =
            settings.value(QLatin1String(option.Key), options.*option.Value).toBool();
    }
    return options;
}

void SaveViewOptions(const TViewOptions& options)
{
    QSettings settings = OpenUserSettings();
    for (const TOptionKey& option : OptionKeys)
        settings.setValue(QLatin1String(option.Key), options.*option.Value);
}
