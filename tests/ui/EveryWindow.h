// Every window a person can open, reached through the main window's commands as a person would,
// and shown in each state that brings texts of its own (the settings dialog's complaints).
#pragma once

#include "About.h"
#include "BoardOpt.h"
#include "BoardSet.h"
#include "CustBoard.h"
#include "DebugUnit.h"
#include "GameChoosers.h"
#include "HelpWindow.h"
#include "Mains.h"
#include "MasterTimes.h"
#include "ModalDialogs.h"
#include "StartGames.h"
#include "StdGame.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

#include <functional>
#include <stdexcept>
#include <string>

using TWindowVisit = std::function<void(QWidget& window)>;

// What a person reads in a window and its controls, shown or hidden; lists of games, moves and
// topics are data and left out.
inline QStringList ShownTexts(const QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    }
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        texts << menu->title();
        for (const QAction* action : menu->actions())
            texts << action->text();
    }
    texts.removeAll(QString());
    return texts;
}

inline QAction& Command(const TMain& window, const char* name)
{
    auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
    if (!action)
        throw std::runtime_error(std::string("no command ") + name);
    return *action;
}

// Opens the dialog of the command, lets look at it and cancels it.
template <typename TDialog>
void VisitDialog(const TMain& window, const char* command, const std::function<void(TDialog&)>& look)
{
    TModalAnswerer answer(AnswerDialogsOf<TDialog>([&](TDialog& dialog) {
        look(dialog);
        return int(QDialog::Rejected);
    }));
    Command(window, command).trigger();
}

inline void TypeInto(QWidget& form, const char* editName, const QString& text)
{
    form.findChild<QLineEdit*>(QString::fromLatin1(editName))->setText(text);
}

// The settings dialog as opened, then with each kind of complaint in its status line, and the
// standard games dialog it opens.
inline void VisitSettings(TBoardSettings& dialog, const TWindowVisit& visit)
{
    visit(dialog);
    TypeInto(dialog, "Edit1", QStringLiteral("abc"));
    visit(dialog);
    TypeInto(dialog, "Edit1", QStringLiteral("20"));
    visit(dialog);
    TypeInto(dialog, "Edit1", QStringLiteral("8"));
    TypeInto(dialog, "Edit3", QStringLiteral("3"));
    visit(dialog);
    TModalAnswerer standard(AnswerDialogsOf<TStandartGame>([&](TStandartGame& games) {
        visit(games);
        return int(QDialog::Rejected);
    }));
    dialog.findChild<QAbstractButton*>(QStringLiteral("Standart"))->click();
}

inline void VisitEveryWindow(TMain& window, const TWindowVisit& visit)
{
    visit(window);
    const auto each = [&](auto& dialog) { visit(dialog); };
    VisitDialog<TStartGame>(window, "NewItem", each);
    VisitDialog<TBoardSettings>(window, "SettingsItem",
                                [&](TBoardSettings& dialog) { VisitSettings(dialog, visit); });
    VisitDialog<TBoardOption>(window, "OptionsItem", each);
    VisitDialog<TCustomizeBoard>(window, "CustomizeBoardItem", each);
    VisitDialog<TAboutBox>(window, "AboutItem", each);
    VisitDialog<TMasterTime>(window, "MasterTimeItem", each);
    Command(window, "GetPossibleMove1").trigger();
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (auto* debug = qobject_cast<TDebugForm*>(shown))
            visit(*debug);
    }
    THelpWindow help;
    visit(help);
    TGameChooser chooser({});
    visit(chooser);
}
