// The "Вид" menu and the language it chooses for the next start.
#include "ViewMenus.h"

#include "LanguageChoice.h"
#include "MessageBoxes.h"
#include "MoveNotations.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* AddOption(QMenu* menu, const char* name, const QString& caption,
                   const QKeySequence& shortcut, bool checked)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    item->setCheckable(true);
    item->setChecked(checked);
    return item;
}

}  // namespace

TViewMenu::TViewMenu(QMenuBar& bar, QAction* before, QWidget& window) : QObject(&window), Window(window)
{
    const TViewOptions options = LoadViewOptions();
    ViewMenu = new QMenu(tr("Вид"), &window);
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    // Between "Игра" and "?".
    bar.insertMenu(before, ViewMenu);
    StatusBarItem = AddOption(ViewMenu, "StatusBarItem", tr("&Строка состояния"),
                              Qt::CTRL | Qt::Key_1, options.StatusBar);
    LastMoveItem = AddOption(ViewMenu, "LastMoveItem", tr("&Последний ход"),
                             Qt::CTRL | Qt::Key_2, options.LastMove);
    DestinationsItem = AddOption(ViewMenu, "DestinationsItem",
                                 tr("&Куда может пойти шашка"), Qt::CTRL | Qt::Key_3,
                                 options.Destinations);
    CoordinatesItem = AddOption(ViewMenu, "CoordinatesItem", tr("К&оординаты"),
                                Qt::CTRL | Qt::Key_4, options.Coordinates);
    TurnBoardItem = AddOption(ViewMenu, "TurnBoardItem", tr("Пере&вернуть доску"),
                              Qt::CTRL | Qt::Key_5, options.BoardTurned);
    AutoTurnItem = AddOption(ViewMenu, "AutoTurnItem", tr("&Автоматически"),
                             Qt::CTRL | Qt::Key_6,
                             options.AutoTurn);
    ShowMovesItem = AddOption(ViewMenu, "ShowMovesItem", tr("Показывать &ход"),
                              Qt::CTRL | Qt::Key_7, options.ShowMoves);
    NumberedSquaresItem = AddOption(ViewMenu, "NumberedSquaresItem", tr("&Нумерация полей"),
                                    Qt::CTRL | Qt::Key_8, options.NumberedSquares);
    for (QAction* item : ViewMenu->actions()) {
        connect(item, &QAction::toggled, this, [this] {
            SaveViewOptions(Options());
            emit Changed();
        });
    }
    CreateLanguageMenu();
}

TViewOptions TViewMenu::Options() const
{
    return {.StatusBar = StatusBarItem->isChecked(),
            .LastMove = LastMoveItem->isChecked(),
            .Destinations = DestinationsItem->isChecked(),
            .Coordinates = CoordinatesItem->isChecked(),
            .BoardTurned = TurnBoardItem->isChecked(),
            .AutoTurn = AutoTurnItem->isChecked(),
            .ShowMoves = ShowMovesItem->isChecked(),
            .NumberedSquares = NumberedSquaresItem->isChecked()};
}

const TPdnNotation* TViewMenu::Numbering(const TGame& game) const
{
    return ShownNumbering(game, NumberedSquaresItem->isChecked());
}

void TViewMenu::OfferNumbering(bool offered)
{
    NumberedSquaresItem->setEnabled(offered);
}

void TViewMenu::CreateLanguageMenu()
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
            ShowMessageBox(&Window, TMessageIcon::Information,
                           tr("Язык сменится при следующем запуске программы."));
        });
    };
    addChoice("SystemLanguageItem", tr("Как в системе"), TLanguageChoice::System);
    // Each language named in itself, so that it is found whatever the windows speak.
    addChoice("RussianItem", tr("Русский"), TLanguageChoice::Russian);
    addChoice("EnglishItem", tr("English"), TLanguageChoice::English);
}
