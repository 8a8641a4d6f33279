// The language of the windows. Their texts are written in Russian; English comes from our
// translation, built into the program. Qt's own texts (file dialog, standard buttons, context
// menus of edits) follow, and numbers are written the language's way ("0,5" or "0.5").
#pragma once

enum class TLanguage { Russian, English };

// Replaces the translations of the language used before, if any. Returns false when a
// translation is missing: Qt's Russian texts (qtbase_ru) are in a package of its own, which the
// program's package depends on; without it a Russian window shows Qt's English texts among ours.
bool UseLanguage(TLanguage language);
// The language last used; Russian before any, the texts as written.
TLanguage CurrentLanguage();
