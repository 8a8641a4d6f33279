// The "Вид" menu: the view's options, remembered between runs, and the windows' language, which
// takes effect at the next start.
#pragma once

#include "ViewOptions.h"

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
struct TGame;
struct TPdnNotation;

class TViewMenu : public QObject {
    Q_OBJECT
public:
    // Put into bar before the menu of before, its options as they were left; window parents its
    // menus and message boxes.
    TViewMenu(QMenuBar& bar, QAction* before, QWidget& window);

    TViewOptions Options() const;
    // How the window writes game's moves: in square numbers, or by names (nullptr).
    const TPdnNotation* Numbering(const TGame& game) const;
    // "Нумерация полей" is offered only for the games whose players number their squares.
    void OfferNumbering(bool offered);

signals:
    // The user changed an option; it is remembered already.
    void Changed();

private:
    void CreateLanguageMenu();

    QWidget& Window;
    QMenu* ViewMenu = nullptr;
    QAction* StatusBarItem = nullptr;
    QAction* LastMoveItem = nullptr;
    QAction* DestinationsItem = nullptr;
    QAction* CoordinatesItem = nullptr;
    QAction* TurnBoardItem = nullptr;
    QAction* AutoTurnItem = nullptr;
    QAction* ShowMovesItem = nullptr;
    QAction* NumberedSquaresItem = nullptr;
    QMenu* LanguageMenu = nullptr;
};
