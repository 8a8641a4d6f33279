// Where the help goes beside the window that asked for it: the first side with room for all of
// it, else the first with room for the least size, cut to fit; over the owner only when no side
// has that much room. Frame rectangles throughout, on a screen whose available area may start
// away from the origin (a panel on the left or at the top).
#include "HelpPlacement.h"

#include <QTest>

class HelpPlacementTests : public QObject {
    Q_OBJECT

private slots:
    void placeBeside_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1280, 1024);
        // Wanted 600 x 500, least 300 x 200.
        QTest::newRow("right, level with the owner's top")
            << QRect(100, 100, 300, 200) << screen << QRect(400, 100, 600, 500);
        QTest::newRow("right, raised to stay on the screen")
            << QRect(100, 700, 300, 200) << screen << QRect(400, 524, 600, 500);
        QTest::newRow("left when the right is short")
            << QRect(700, 100, 300, 200) << screen << QRect(100, 100, 600, 500);
        QTest::newRow("below when neither side is wide enough")
            << QRect(400, 50, 500, 300) << screen << QRect(400, 350, 600, 500);
        QTest::newRow("below, moved left to stay on the screen")
            << QRect(500, 50, 450, 300) << QRect(0, 0, 1000, 1024) << QRect(400, 350, 600, 500);
        QTest::newRow("above when only the top has room")
            << QRect(350, 600, 600, 300) << screen << QRect(350, 100, 600, 500);
        QTest::newRow("cut to the right's room when no side holds all of it")
            << QRect(150, 100, 700, 600) << screen << QRect(850, 100, 430, 500);
        QTest::newRow("cut to the left's room")
            << QRect(450, 100, 700, 600) << screen << QRect(0, 100, 450, 500);
        QTest::newRow("over the owner when no side holds the least size")
            << QRect(200, 150, 900, 800) << screen << QRect(680, 150, 600, 500);
        QTest::newRow("a screen with a panel on the left")
            << QRect(900, 100, 300, 200) << QRect(64, 0, 1216, 1024) << QRect(300, 100, 600, 500);
        QTest::newRow("a screen with a panel at the top")
            << QRect(100, 10, 300, 200) << QRect(0, 32, 1280, 992) << QRect(400, 32, 600, 500);
        QTest::newRow("a screen smaller than the wanted size")
            << QRect(0, 0, 100, 100) << QRect(0, 0, 400, 300) << QRect(100, 0, 300, 300);
    }

    void placeBeside()
    {
        QFETCH(QRect, owner);
        QFETCH(QRect, screen);
        QFETCH(QRect, placed);
        QCOMPARE(PlaceBeside(owner, QSize(600, 500), QSize(300, 200), screen), placed);
    }
};

QTEST_MAIN(HelpPlacementTests)
#include "HelpPlacementTests.moc"
