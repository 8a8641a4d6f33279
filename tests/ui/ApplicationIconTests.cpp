// The program's icon comes from its own resources in every size the desktop asks for.
#include "ApplicationIcon.h"

#include <QTest>

class ApplicationIconTests : public QObject {
    Q_OBJECT
private slots:
    void EverySizeIsDrawnNotScaled()
    {
        const QIcon icon = ApplicationIcon();
        const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(icon.availableSizes(), expected);
        for (const QSize& size : expected) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            // Transparent corners around an opaque board: a picture, not an empty stand-in.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
        }
    }
};

QTEST_MAIN(ApplicationIconTests)
#include "ApplicationIconTests.moc"
