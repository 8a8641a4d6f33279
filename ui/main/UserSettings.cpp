#include "UserSettings.h"

QSettings OpenUserSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("zorvin"), QStringLiteral("zorvin"));
}
