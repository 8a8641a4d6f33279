// "Вид → Язык": the windows' language. Every window is built once at start with its texts, so a
// new choice is remembered and takes effect at the next start.
#include "LanguageChoice.h"
#include "Mains.h"
#include "MessageBoxes.h"

#include <QActionGroup>
#include <QMenu>

void TMain::CreateLanguageMenu()
{
    LanguageMenu = ViewMenu->addMenu(tr("&Язык"));
    LanguageMenu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(LanguageMenu);
    const TLanguageChoice saved = LoadLanguageChoice();
    const auto addChoice = [&](const char* name, const QString& caption, TLanguageChoice choice) {
        QAction* item = LanguageMenu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        item->setChecked(choice == saved);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, choice] {
            if (choice == LoadLanguageChoice())
                return;
            SaveLanguageChoice(choice);
            ShowMessageBox(this, TMessageIcon::Information,
                           tr("Язык сменится при следующем запуске программы."));
        });
    };
    addChoice("SystemLanguageItem", tr("Как в системе"), TLanguageChoice::System);
    // Each language named in itself, so that it is found whatever the windows speak.
    addChoice("RussianItem", tr("Русский"), TLanguageChoice::Russian);
    addChoice("EnglishItem", tr("English"), TLanguageChoice::English);
}
