// The windows' texts go through the translation: under a translator that marks every text it is
// asked for, each caption, label, button, tab, list choice, menu item, status line and message a
// person reads arrives marked. A text written past tr() would show unmarked.
#include "EveryWindow.h"
#include "MainWindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>

namespace {

QString Marked(const QString& text)
{
    return QStringLiteral("⟦") + text + QStringLiteral("⟧");
}

bool IsMarked(const QString& text)
{
    return text.startsWith(QStringLiteral("⟦")) && text.endsWith(QStringLiteral("⟧"));
}

// Marks the program's texts; Qt's own (its classes' contexts begin with Q) stay as they are.
class TMarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (context == nullptr || context[0] == 'Q')
            return {};
        return Marked(QString::fromUtf8(sourceText));
    }
};

QStringList Unmarked(const QStringList& texts)
{
    QStringList unmarked;
    for (const QString& text : texts) {
        if (!IsMarked(text))
            unmarked << text;
    }
    return unmarked;
}

QStringList RecordHeader(const TMain& window)
{
    const auto* record = window.findChild<QTableWidget*>(QStringLiteral("MoveList"));
    QStringList header;
    for (int column = 0; column < record->columnCount(); ++column)
        header << record->horizontalHeaderItem(column)->text();
    return header;
}

}  // namespace

class TranslationTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QCoreApplication::installTranslator(&Translator));
    }

    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(&Translator);
    }

    void everyWindowShowsItsTextsTranslated()
    {
        auto window = OpenMainWindow();
        QStringList texts = RecordHeader(*window);
        VisitEveryWindow(*window, [&texts](QWidget& shown) { texts << ShownTexts(shown); });
        const QStringList unmarked = Unmarked(texts);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral(" | "))));
        // The texts are the windows' own, each marked once, not pieces glued together.
        QVERIFY(texts.contains(Marked("Зорвин")));
        QVERIFY(texts.contains(Marked("&Новая...")));
        QVERIFY(texts.contains(Marked("'abc' is not a valid integer value")));
        QVERIFY(texts.contains(Marked("Ширина должна быть в пределах от 4 до 14.")));
        QVERIFY(texts.contains(Marked("Число свободных рядов должно быть четно.")));
        QVERIFY(texts.contains(Marked("Стандартные игры")));
        QVERIFY(texts.contains(Marked("DebugForm")));
        QVERIFY(texts.contains(Marked("%1 — справка").arg(Marked("Зорвин"))));
    }

    void statusRecordAndMessagesAreTranslated()
    {
        TMessageBoxRecorder boxes;
        auto window = OpenTwoPersonWindow();
        const auto* status = window->findChild<QLabel*>(QStringLiteral("GameStatus"));
        QCOMPARE(status->text(), Marked("Ход белых"));
        // A pasted position with Black to move: the record marks White's skipped move.
        TModalAnswerer players(
            AnswerDialogsOf<TStartGame>([](TStartGame&) { return int(QDialog::Rejected); }));
        QGuiApplication::clipboard()->setText(QStringLiteral("B:Wc3:Bf6"));
        Command(*window, "PastePositionItem").trigger();
        const auto* record = window->findChild<QTableWidget*>(QStringLiteral("MoveList"));
        QCOMPARE(record->item(0, 1)->text(), Marked("..."));
        QGuiApplication::clipboard()->setText(QStringLiteral("не позиция"));
        Command(*window, "PastePositionItem").trigger();
        QCOMPARE(boxes.Shown.size(), size_t(1));
        QVERIFY2(IsMarked(boxes.Shown.front().Text), qPrintable(boxes.Shown.front().Text));
    }

private:
    TMarkingTranslator Translator;
};

QTEST_MAIN(TranslationTests)
#include "TranslationTests.moc"
