// F1 in a modal dialog: the help opens beside the dialog, not over it, and takes clicks and
// scrolling as the window system delivers them while the dialog stays modal over the main
// window; closing the help leaves the dialog as it was. Run on a 1280 x 1024 screen, once with
// the frames a window manager draws and once without (tests/ui/screens).
#include "BoardSet.h"
#include "CustBoard.h"
#include "HelpViewer.h"
#include "HelpWindow.h"
#include "MainWindowFixture.h"
#include "ModalDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWindow>

namespace {

// A left click at a point of widget, delivered through its window as the system delivers one,
// so that a modal dialog blocking that window swallows it.
void SystemClick(QWidget& widget, QPoint at)
{
    QWidget& window = *widget.window();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window, at));
}

void SystemClick(QWidget& widget)
{
    SystemClick(widget, widget.rect().center());
}

// Shows dialog as RunModal does before it waits for the person.
void ShowModal(QDialog& dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
}

// Presses F1 on focus in the modal dialog and uses the help it opens: a topic from the list,
// the page scrolled, Back, then Esc closes it. The main window stays blocked all along.
void UseHelpFrom(QDialog& dialog, QWidget& focus, int context, THelpWindow& help, TMain& main)
{
    focus.setFocus();
    QTest::keyClick(&focus, Qt::Key_F1);

    QVERIFY(help.isVisible());
    QCOMPARE(help.CurrentContext(), context);
    QVERIFY2(!help.frameGeometry().intersects(dialog.frameGeometry()),
             qPrintable(QStringLiteral("help %1,%2 %3x%4 over the dialog")
                            .arg(help.frameGeometry().x())
                            .arg(help.frameGeometry().y())
                            .arg(help.frameGeometry().width())
                            .arg(help.frameGeometry().height())));
    QVERIFY(dialog.screen()->availableGeometry().contains(help.frameGeometry()));

    QListWidget& topics = *Find<QListWidget>(help, "TopicList");
    SystemClick(*topics.viewport(), topics.visualItemRect(topics.item(0)).center());
    QCOMPARE(help.CurrentContext(), MainHelpContext);
    QScrollBar& bar = *Find<THelpBrowser>(help, "Browser")->verticalScrollBar();
    QVERIFY(bar.maximum() > 0);
    // Below the handle: a page down.
    SystemClick(bar, QPoint(bar.width() / 2, bar.height() - bar.width() - 4));
    QVERIFY(bar.value() > 0);
    SystemClick(*Find<QToolButton>(help, "BackButton"));
    QCOMPARE(help.CurrentContext(), context);

    SystemClick(*BoardOf(main), CellCenter(main, "c3"));
    QVERIFY(BoardOf(main)->Frames().empty());

    QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
    QVERIFY(!help.isVisible());
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
}

}  // namespace

class HelpFromDialogsTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        if (screen.width() < 1280 || screen.height() < 1024)
            QSKIP("needs the 1280 x 1024 screen of tests/ui/screens");
    }

    // A rule box is clicked, then F1 on it; the box keeps its new state and OK applies it.
    void helpBesideTheSettingsDialog()
    {
        auto window = OpenTwoPersonWindow();
        THelpWindow help;
        InstallHelpWindow(help);
        TModalAnswerer settings(AnswerDialogsOf<TBoardSettings>([&](TBoardSettings& dialog) {
            [&] {
                ShowModal(dialog);
                SystemClick(*Find<QCheckBox>(dialog, "cbCanTakeOwn"),
                            QPoint(8, Find<QCheckBox>(dialog, "cbCanTakeOwn")->height() / 2));
                UseHelpFrom(dialog, *Find<QCheckBox>(dialog, "cbCanTakeOwn"), 40, help, *window);
                QVERIFY(Find<QCheckBox>(dialog, "cbCanTakeOwn")->isChecked());
            }();
            Find<QPushButton>(dialog, "OK")->click();
            return dialog.result();
        }));
        Find<QAction>(*window, "SettingsItem")->trigger();
        SetHelpViewer({});
        QCOMPARE(window->GameController().Game().Rules().CanTakeOwn, 1);
    }

    // A piece is put on the board, then F1; the piece is still there after the help.
    void helpBesideThePositionEditor()
    {
        auto window = OpenTwoPersonWindow();
        THelpWindow help;
        InstallHelpWindow(help);
        const TGame& game = window->GameController().Game();
        int8_t pieceOnD4 = 0;
        TModalAnswerer editor(AnswerDialogsOf<TCustomizeBoard>([&](TCustomizeBoard& dialog) {
            [&] {
                ShowModal(dialog);
                const TSquarePos d4 = SquareNamed(*game.Board, "d4");
                SystemClick(*Find<TBoardView>(dialog, "PaintBoard"),
                            Find<TBoardView>(dialog, "PaintBoard")->CellRect(d4).center());
                UseHelpFrom(dialog, *Find<TBoardView>(dialog, "PaintBoard"), 120, help, *window);
                pieceOnD4 = dialog.Position()[SquareCode(game, "d4")];
            }();
            Find<QPushButton>(dialog, "Cancel")->click();
            return dialog.result();
        }));
        Find<QAction>(*window, "CustomizeBoardItem")->trigger();
        SetHelpViewer({});
        QCOMPARE(pieceOnD4, game.WhiteMan);
    }
};

QTEST_MAIN(HelpFromDialogsTests)
#include "HelpFromDialogsTests.moc"
