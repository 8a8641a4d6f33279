// The players dialog and the About box on their own: their lists, keys and what a cancelled
// dialog keeps, and where the About box opens.
#include "About.h"
#include "ApplicationIcon.h"
#include "Controls.h"
#include "ListEntries.h"
#include "StartGames.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class GameDialogsTests : public QObject {
    Q_OBJECT

private slots:
    void playersDialogAsCreated()
    {
        TStartGame dialog;
        QCOMPARE(dialog.windowTitle(), QString("Партнеры"));
        QCOMPARE(Find<QLabel>(dialog, "Label1")->text(), QString("Белые"));
        QCOMPARE(Find<QLabel>(dialog, "Label2")->text(), QString("Черные"));
        const QStringList players{"Человек",
                                  "Компьютер (кое-как)",
                                  "Компьютер (слабый)",
                                  "Компьютер (легкий)",
                                  "Компьютер (более-менее)",
                                  "Компьютер (максимум)",
                                  "Компьютер (мастер)"};
        QCOMPARE(Entries(Find<QComboBox>(dialog, "ComboBox1")), players);
        QCOMPARE(Entries(Find<QComboBox>(dialog, "ComboBox2")), players);
        QCOMPARE(dialog.SelectedPlayer(0), 0);
        QCOMPARE(dialog.SelectedPlayer(1), 1);
        QCOMPARE(Find<QPushButton>(dialog, "OK")->text(), QString("OK"));
        QVERIFY(Find<QPushButton>(dialog, "OK")->isDefault());
        QCOMPARE(Find<QPushButton>(dialog, "Cancel")->text(), QString("Отмена"));
    }

    void playersDialogKeysAndButtons_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("result");
        enum { Enter, Escape, OKButton, CancelButton };
        QTest::newRow("Enter accepts") << int(Enter) << int(QDialog::Accepted);
        QTest::newRow("Esc cancels") << int(Escape) << int(QDialog::Rejected);
        QTest::newRow("OK accepts") << int(OKButton) << int(QDialog::Accepted);
        QTest::newRow("Cancel cancels") << int(CancelButton) << int(QDialog::Rejected);
    }

    void playersDialogKeysAndButtons()
    {
        QFETCH(int, how);
        QFETCH(int, result);
        TStartGame dialog;
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        switch (how) {
        case 0: QTest::keyClick(&dialog, Qt::Key_Return); break;
        case 1: QTest::keyClick(&dialog, Qt::Key_Escape); break;
        case 2:
            Find<QPushButton>(dialog, "OK")->click();
            break;
        default:
            Find<QPushButton>(dialog, "Cancel")->click();
            break;
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }

    void cancelledSelectionShowsAtTheNextOpening()
    {
        TStartGame dialog;
        dialog.open();
        Find<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(5);
        Find<QComboBox>(dialog, "ComboBox2")->setCurrentIndex(0);
        Find<QPushButton>(dialog, "Cancel")->click();
        dialog.open();
        QCOMPARE(dialog.SelectedPlayer(0), 5);
        QCOMPARE(dialog.SelectedPlayer(1), 0);
        dialog.reject();
    }

    void aboutBoxTexts()
    {
        QWidget mainWindow;
        TAboutBox about(&mainWindow);
        QCOMPARE(about.windowTitle(), QString("Об авторах"));
        QCOMPARE(Find<QLabel>(about, "ProductName")->text(), QString("Зорвин"));
        QCOMPARE(Find<QLabel>(about, "Version")->text(), QString("Версия 1.10"));
        QVERIFY(!Find<QLabel>(about, "Copyright")->text().isEmpty());
        QVERIFY(!Find<QLabel>(about, "Comments")->text().isEmpty());
        QCOMPARE(Find<QLabel>(about, "ProgramIcon")->pixmap().toImage(),
                 ApplicationIcon().pixmap(64, 64).toImage());
        QVERIFY(Find<QPushButton>(about, "OKButton")->isDefault());
        about.open();
        Find<QPushButton>(about, "OKButton")->click();
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    void aboutBoxPlacesItselfByTheMainWindow_data()
    {
        QTest::addColumn<QPoint>("mainWindow");
        QTest::addColumn<QPoint>("box");
        QTest::newRow("top 0") << QPoint(0, 0) << QPoint(60, 60);
        QTest::newRow("top 199") << QPoint(15, 199) << QPoint(75, 259);
        QTest::newRow("top 200") << QPoint(15, 200) << QPoint(75, 0);
        QTest::newRow("top 250") << QPoint(300, 250) << QPoint(360, 0);
    }

    void aboutBoxPlacesItselfByTheMainWindow()
    {
        QFETCH(QPoint, mainWindow);
        QFETCH(QPoint, box);
        QWidget window;
        window.resize(520, 276);
        window.move(mainWindow);
        window.show();
        TAboutBox about(&window);
        // Each showing places the box again.
        for (int opening = 0; opening < 2; ++opening) {
            about.open();
            QCOMPARE(about.pos(), box);
            about.accept();
            about.move(400, 400);
        }
    }
};

QTEST_MAIN(GameDialogsTests)
#include "GameDialogsTests.moc"
