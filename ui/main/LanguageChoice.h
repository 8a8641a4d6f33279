// Which language the windows speak: the system's, unless the user chose one in the "Вид" menu.
// The choice is remembered and takes effect at the next start, when the windows are built.
#pragma once

#include "QtTranslations.h"

#include <QLocale>

enum class TLanguageChoice { System, Russian, English };

// Russian for a Russian locale (ru, ru_RU, ru_UA...), English for any other.
TLanguage LanguageOf(const QLocale& locale);

TLanguage ChosenLanguage(TLanguageChoice choice, const QLocale& system);

// From the user's settings; System when nothing or something unknown was saved.
TLanguageChoice LoadLanguageChoice();
void SaveLanguageChoice(TLanguageChoice choice);
