#include "HelpViewer.h"
#include "Mains.h"

#include <QMenuBar>

namespace {

QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    return item;
}

QAction* AddSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

void TMain::CreateMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));

    GameMenu = AddMenu(bar, "GameMenu", tr("Игра"));
    NewItem = AddItem(GameMenu, "NewItem", tr("&Новая..."), Qt::CTRL | Qt::Key_N);
    ContinueItem = AddItem(GameMenu, "ContinueItem", tr("&Продолжение..."),
                           Qt::CTRL | Qt::Key_C);
    FilesSeparator = AddSeparator(GameMenu, "FilesSeparator");
    OpenGameItem = AddItem(GameMenu, "OpenGameItem", tr("Открыть партию..."),
                           Qt::Key_F3);
    SaveGameItem = AddItem(GameMenu, "SaveGameItem", tr("Сохранить партию..."),
                           Qt::Key_F2);
    N4 = AddSeparator(GameMenu, "N4");
    CustomizeBoardItem = AddItem(GameMenu, "CustomizeBoardItem",
                                 tr("Установка по&зиции..."), Qt::CTRL | Qt::Key_U);
    CopyPositionItem = AddItem(GameMenu, "CopyPositionItem", tr("Копировать позицию"),
                               Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    PastePositionItem = AddItem(GameMenu, "PastePositionItem", tr("Вставить позицию"),
                                Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    BackMoveItem =
        AddItem(GameMenu, "BackMoveItem", tr("&Вернуть ход"), Qt::CTRL | Qt::Key_B);
    BackMoveItem->setEnabled(false);
    ContinueHereItem = AddItem(GameMenu, "ContinueHereItem", tr("Продолжить с этой позиции"));
    ContinueHereItem->setEnabled(false);
    GameStopItem = AddItem(GameMenu, "GameStopItem", tr("&Остановить игру"),
                           Qt::CTRL | Qt::Key_T);
    N2 = AddSeparator(GameMenu, "N2");
    OptionsItem =
        AddItem(GameMenu, "OptionsItem", tr("Вид &доски..."), Qt::CTRL | Qt::Key_O);
    SettingsItem = AddItem(GameMenu, "SettingsItem", tr("&Установки игры..."),
                           Qt::CTRL | Qt::Key_S);
    N1 = AddSeparator(GameMenu, "N1");
    ExitItem = AddItem(GameMenu, "ExitItem", tr("В&ыход"), Qt::ALT | Qt::Key_X);

    // Never shown; its keys are the only way in, so the window carries its items too.
    Debug1 = AddMenu(bar, "Debug1", tr("Debug"));
    GetPossibleMove1 = AddItem(Debug1, "GetPossibleMove1", tr("Get Possible Move"),
                               Qt::Key_F5);
    DoMove1 = AddItem(Debug1, "DoMove1", tr("DoMove"), Qt::Key_F6);
    Debug1->menuAction()->setVisible(false);
    addAction(GetPossibleMove1);
    addAction(DoMove1);

    HelpMenu = AddMenu(bar, "HelpMenu", tr("&?"));
    ContextItem = AddItem(HelpMenu, "ContextItem", tr("&Контекстная"), Qt::Key_F1);
    N3 = AddSeparator(HelpMenu, "N3");
    AboutItem = AddItem(HelpMenu, "AboutItem", tr("&Об авторах..."));
    // F1 is this menu's key, so the window asks for the topic of its focused control itself.
    SetHelpContext(this, MainHelpContext);

    connect(BackMoveItem, &QAction::triggered, this, &TMain::BackMoveItemClick);
    connect(GameStopItem, &QAction::triggered, this, &TMain::GameStopItemClick);
    connect(ExitItem, &QAction::triggered, this, &TMain::ExitItemClick);
    connect(ContextItem, &QAction::triggered, this, &TMain::ContextItemClick);
    connect(OpenGameItem, &QAction::triggered, this, &TMain::OpenGameItemClick);
    connect(SaveGameItem, &QAction::triggered, this, &TMain::SaveGameItemClick);
    connect(CopyPositionItem, &QAction::triggered, this, &TMain::CopyPositionItemClick);
    connect(PastePositionItem, &QAction::triggered, this, &TMain::PastePositionItemClick);
}

void TMain::ContextItemClick()
{
    ShowHelpContext(this, FocusedHelpContext(this));
}
