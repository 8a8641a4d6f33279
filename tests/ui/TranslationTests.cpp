// The windows' texts go through the translation: under a translator that marks every text it is
// asked for, each caption, label, button, tab, list choice, menu item, status line and message a
// person reads arrives marked. A text written past tr() would show unmarked.
#include "About.h"
#include "BoardOpt.h"
#include "BoardSet.h"
#include "CustBoard.h"
#include "DebugUnit.h"
#include "GameChoosers.h"
#include "HelpWindow.h"
#include "MainWindowFixture.h"
#include "ModalDialogs.h"
#include "StartGames.h"
#include "StdGame.h"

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

// What a person reads in a window and its controls, shown or hidden; lists of games, moves and
// topics are data and left out.
QStringList ShownTexts(const QWidget& window)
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

QStringList Unmarked(const QStringList& texts)
{
    QStringList unmarked;
    for (const QString& text : texts) {
        if (!IsMarked(text))
            unmarked << text;
    }
    return unmarked;
}

QAction& Command(const TMain& window, const char* name)
{
    auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
    if (!action)
        throw std::runtime_error(std::string("no command ") + name);
    return *action;
}

// The texts of the dialog the command opens, read by look (the dialog it was given) and cancelled.
template <typename TDialog>
QStringList DialogTexts(const TMain& window, const char* command,
                        const std::function<QStringList(TDialog&)>& look)
{
    QStringList texts;
    TModalAnswerer answer(AnswerDialogsOf<TDialog>([&](TDialog& dialog) {
        texts = look(dialog);
        return int(QDialog::Rejected);
    }));
    Command(window, command).trigger();
    return texts;
}

template <typename TDialog>
QStringList DialogTexts(const TMain& window, const char* command)
{
    return DialogTexts<TDialog>(window, command, [](TDialog& dialog) { return ShownTexts(dialog); });
}

void Type(QWidget& form, const char* editName, const QString& text)
{
    form.findChild<QLineEdit*>(QString::fromLatin1(editName))->setText(text);
}

// The settings dialog as opened, then with each kind of complaint in its status line, and the
// standard games dialog it opens.
QStringList SettingsTexts(TBoardSettings& dialog)
{
    QStringList texts = ShownTexts(dialog);
    Type(dialog, "Edit1", QStringLiteral("abc"));
    texts << ShownTexts(dialog);
    Type(dialog, "Edit1", QStringLiteral("20"));
    texts << ShownTexts(dialog);
    Type(dialog, "Edit1", QStringLiteral("8"));
    Type(dialog, "Edit3", QStringLiteral("3"));
    texts << ShownTexts(dialog);
    TModalAnswerer standard(AnswerDialogsOf<TStandartGame>([&](TStandartGame& games) {
        texts << ShownTexts(games);
        return int(QDialog::Rejected);
    }));
    dialog.findChild<QAbstractButton*>(QStringLiteral("Standart"))->click();
    return texts;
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
        QStringList texts = ShownTexts(*window) + RecordHeader(*window);
        texts << DialogTexts<TStartGame>(*window, "NewItem");
        texts << DialogTexts<TBoardSettings>(*window, "SettingsItem", SettingsTexts);
        texts << DialogTexts<TBoardOption>(*window, "OptionsItem");
        texts << DialogTexts<TCustomizeBoard>(*window, "CustomizeBoardItem");
        texts << DialogTexts<TAboutBox>(*window, "AboutItem");
        Command(*window, "GetPossibleMove1").trigger();
        for (const QWidget* shown : QApplication::topLevelWidgets()) {
            if (const auto* debug = qobject_cast<const TDebugForm*>(shown))
                texts << ShownTexts(*debug);
        }
        texts << ShownTexts(THelpWindow()) << ShownTexts(TGameChooser({}));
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
