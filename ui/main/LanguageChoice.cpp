#include "LanguageChoice.h"

#include "UserSettings.h"

namespace {

const QString LanguageKey = QStringLiteral("view/language");

}  // namespace

TLanguage LanguageOf(const QLocale& locale)
{
    return locale.language() == QLocale::Russian ? TLanguage::Russian : TLanguage::English;
}

TLanguage ChosenLanguage(TLanguageChoice choice, const QLocale& system)
{
    switch (choice) {
    case TLanguageChoice::Russian:
        return TLanguage::Russian;
    case TLanguageChoice::English:
        return TLanguage::English;
    case TLanguageChoice::System:
        break;
    }
    return LanguageOf(system);
}

TLanguageChoice LoadLanguageChoice()
{
    const QString saved = OpenUserSettings().value(LanguageKey).toString();
    if (saved == QLatin1String("ru"))
        return TLanguageChoice::Russian;
    if (saved == QLatin1String("en"))
        return TLanguageChoice::English;
    return TLanguageChoice::System;
}

void SaveLanguageChoice(TLanguageChoice choice)
{
    QSettings settings = OpenUserSettings();
    if (choice == TLanguageChoice::System)
        settings.remove(LanguageKey);
    else
        settings.setValue(LanguageKey, choice == TLanguageChoice::Russian ? "ru" : "en");
}
