// The windows' language: the system's unless the user chose one, the choice remembered; in
// English every text a person reads is English, the help too; in Russian Qt's own buttons and
// the numbers follow Russian custom; in both no text is cut by its control.
#include "EveryWindow.h"
#include "HelpWindow.h"
#include "LanguageChoice.h"
#include "MainWindowFixture.h"
#include "MessageBoxes.h"
#include "UserSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QtTest>

// Checks which language is chosen and remembered, then looks through the windows and help topics
// in each language for foreign text, broken links and words too wide for their controls.
// UseLanguage changes state shared by the whole process, and a window keeps the language it was
// built in, so a test switches first and opens its windows afterwards. VisitEveryWindow hands each
// window to a function that only collects; the judging comes after the visit, so one failure lists
// every finding. The two declarations let the language types serve as columns of test data.
Q_DECLARE_METATYPE(TLanguage)
Q_DECLARE_METATYPE(TLanguageChoice)

namespace {

// One letter from U+0400 to U+04FF is enough, so a mixed text counts as Cyrillic while "0.5 s"
// does not.
bool HasCyrillic(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

QString WithoutMnemonic(QString text)
{
    // Drops an ampersand unless another follows it, so "&Новая..." becomes "Новая..." and "A && B"
    // becomes "A & B", the widths a control really draws.
    return text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
}

// The width a control gives its text, and the text, for the controls placed by hand.
struct TTextRoom {
    // The text as set, mnemonic included, so that a report shows what to search for.
    QString Text;
    // Pixels for the text on one line, in the control's own font and without the mnemonic.
    int Needed;
    // Pixels left for the text once the control's own parts, such as an indicator or a frame, are
    // taken off.
    int Room;
};

// Asks the style for the edit field, which leaves out the arrow and the frame. The option is
// filled in by hand because the list's own way of doing so is protected; initFrom knows nothing of
// the frame, so that is set separately.
int ComboTextRoom(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.frame = list.hasFrame();
    return list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width();
}

// Each kind of control loses a different part of its width, hence a loop for each. findChildren
// searches at every depth and returns hidden controls too, so pages not in view are measured as
// well.
std::vector<TTextRoom> TextRooms(const QWidget& window)
{
    std::vector<TTextRoom> rooms;
    const auto add = [&rooms](const QWidget& control, const QString& text, int room) {
        if (!text.isEmpty())
            rooms.push_back({text, control.fontMetrics().horizontalAdvance(WithoutMnemonic(text)), room});
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // A wrapped label continues on the next line, and in rich text the tags would be measured
        // as words, so a one-line width says nothing about either.
        if (!label->wordWrap() && !Qt::mightBeRichText(label->text()))
            add(*label, label->text(), label->contentsRect().width());
    }
    for (const QCheckBox* box : window.findChildren<QCheckBox*>()) {
        const QStyle& style = *box->style();
        // What remains beside the indicator and its gap: a box 120 wide with an indicator of 13
        // and a gap of 6 has 101 for its text.
        add(*box, box->text(),
            box->width() - style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) -
                style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box));
    }
    for (const QRadioButton* button : window.findChildren<QRadioButton*>()) {
        const QStyle& style = *button->style();
        add(*button, button->text(),
            button->width() - style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) -
                style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button));
    }
    // The margin is taken off once and the frame twice, for the left and right edges: 75 wide with
    // a margin of 6 and a frame of 2 leaves 65.
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        const QStyle& style = *button->style();
        add(*button, button->text(),
            button->width() - style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
                2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    }
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        // Every item is measured, not just the current one, since the user may choose any of them.
        for (int i = 0; i < list->count(); ++i)
            add(*list, list->itemText(i), ComboTextRoom(*list));
    }
    return rooms;
}

QStringList CutTexts(const QWidget& window)
{
    QStringList cut;
    for (const TTextRoom& room : TextRooms(window)) {
        // An exact fit passes: 80 needed in 80 is fine, 81 in 80 is reported.
        if (room.Needed > room.Room)
            cut << QStringLiteral("%1: \"%2\" %3 > %4")
                       .arg(window.objectName(), room.Text)
                       .arg(room.Needed)
                       .arg(room.Room);
    }
    return cut;
}

// The href targets of a help topic: "20.html", "10.html#players", "#move".
QStringList Links(const QString& page)
{
    QStringList links;
    // Works on the raw page and sees only targets in double quotes.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    for (const QRegularExpressionMatch& match : href.globalMatch(page))
        links << match.captured(1);
    return links;
}

// The colon makes this a path in the program's resources. Folder and file are joined as they are,
// so the folder must bring its own closing slash. A topic that cannot be opened reads as empty,
// which the link check takes for missing.
QString ReadTopic(const QString& folder, const QString& file)
{
    QFile topic(QLatin1Char(':') + folder + file);
    return topic.open(QIODevice::ReadOnly) ? QString::fromUtf8(topic.readAll()) : QString();
}

QStringList TopicFiles(const QString& folder)
{
    // Bare file names in QDir's default order, by name, so the lists of two folders can be
    // compared directly.
    return QDir(QLatin1Char(':') + folder).entryList({QStringLiteral("*.html")}, QDir::Files);
}

// A row for each language.
void AddLanguageRows()
{
    QTest::addColumn<TLanguage>("language");
    QTest::newRow("Russian") << TLanguage::Russian;
    QTest::newRow("English") << TLanguage::English;
}

const char* LanguageName(TLanguage language)
{
    return language == TLanguage::Russian ? "Russian" : "English";
}

}  // namespace

class LanguageTests : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and each data row, failed ones too, so a test that stops
    // while in English does not pass that language on.
    void cleanup()
    {
        UseLanguage(TLanguage::Russian);
    }

    // The language of the locale decides, not its country or script: ru_UA gives Russian, while
    // uk_UA, also written in Cyrillic, gives English. An explicit choice wins in both directions.
    void languageFollowsTheLocaleUnlessChosen_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<TLanguageChoice>("choice");
        QTest::addColumn<TLanguage>("expected");
        QTest::newRow("ru_RU") << "ru_RU" << TLanguageChoice::System << TLanguage::Russian;
        QTest::newRow("ru_UA") << "ru_UA" << TLanguageChoice::System << TLanguage::Russian;
        QTest::newRow("ru") << "ru" << TLanguageChoice::System << TLanguage::Russian;
        QTest::newRow("uk_UA") << "uk_UA" << TLanguageChoice::System << TLanguage::English;
        QTest::newRow("de_DE") << "de_DE" << TLanguageChoice::System << TLanguage::English;
        QTest::newRow("C") << "C" << TLanguageChoice::System << TLanguage::English;
        QTest::newRow("English chosen on ru_RU") << "ru_RU" << TLanguageChoice::English << TLanguage::English;
        QTest::newRow("Russian chosen on en_US") << "en_US" << TLanguageChoice::Russian << TLanguage::Russian;
    }

    void languageFollowsTheLocaleUnlessChosen()
    {
        QFETCH(QString, locale);
        QFETCH(TLanguageChoice, choice);
        QFETCH(TLanguage, expected);
        QCOMPARE(ChosenLanguage(choice, QLocale(locale)), expected);
    }

    void choiceIsRememberedForTheNextStart()
    {
        // Held to the end of the test, because the temporary folder with the settings is deleted
        // along with it.
        const auto settings = UseEmptySettings();
        QCOMPARE(LoadLanguageChoice(), TLanguageChoice::System);
        auto window = OpenMainWindow();
        QVERIFY(Find<QAction>(*window, "SystemLanguageItem")->isChecked());
        // In place before the command is triggered, so that it catches the message.
        TMessageBoxRecorder boxes;
        Find<QAction>(*window, "EnglishItem")->trigger();
        // Said once, and the windows keep their language until then.
        QCOMPARE(boxes.Shown.size(), size_t(1));
        QCOMPARE(boxes.Shown.front().Icon, TMessageIcon::Information);
        QCOMPARE(Find<QAction>(*window, "NewItem")->text(), QString("&Новая..."));
        Find<QAction>(*window, "EnglishItem")->trigger();
        QCOMPARE(boxes.Shown.size(), size_t(1));

        // The first window is gone before the choice is read again, so the answer has to come from
        // the settings.
        window.reset();
        QCOMPARE(LoadLanguageChoice(), TLanguageChoice::English);
        auto next = OpenMainWindow();
        QVERIFY(Find<QAction>(*next, "EnglishItem")->isChecked());
        Find<QAction>(*next, "SystemLanguageItem")->trigger();
        QCOMPARE(LoadLanguageChoice(), TLanguageChoice::System);
        // Going back to the system's language removes the entry; nothing is stored for the
        // default.
        QVERIFY(!OpenUserSettings().contains("view/language"));
    }

    void everyEnglishTextIsEnglish()
    {
        QVERIFY(UseLanguage(TLanguage::English));
        auto window = OpenMainWindow();
        QStringList texts;
        VisitEveryWindow(*window, [&texts](QWidget& shown) {
            texts << ShownTexts(shown);
            // The items of this list are gathered here, one by one, in addition to what ShownTexts
            // returns.
            if (auto* games = shown.findChild<QListWidget*>(QStringLiteral("ListBox1"))) {
                for (int i = 0; i < games->count(); ++i)
                    texts << games->item(i)->text();
            }
        });
        texts << Find<QLabel>(*window, "GameStatus")->text();
        QStringList russian;
        for (const QString& text : texts) {
            // The language is named in itself in its menu.
            if (HasCyrillic(text) && text != QStringLiteral("Русский"))
                russian << text;
        }
        QVERIFY2(russian.isEmpty(), qPrintable(russian.join(QStringLiteral(" | "))));
        // Without these three the test would also pass if no texts had been collected at all. The
        // last one shows the decimal point as well.
        QVERIFY(texts.contains("Zorvin"));
        QVERIFY(texts.contains("International"));
        QVERIFY(texts.contains("0.5 s"));
    }

    // Every topic in each language, with its title in that language, and every link leading to
    // a topic and a section there is.
    void helpTopicsAndLinks_data()
    {
        AddLanguageRows();
    }

    void helpTopicsAndLinks()
    {
        QFETCH(TLanguage, language);
        UseLanguage(language);
        // The folder depends on the language in force, so it is taken before the switch to
        // Russian, whose files are the reference. The English row thus compares two folders, the
        // Russian row one with itself.
        const QString folder = HelpTopicsFolder();
        UseLanguage(TLanguage::Russian);
        QCOMPARE(TopicFiles(folder), TopicFiles(HelpTopicsFolder()));
        QStringList broken;
        for (const QString& file : TopicFiles(folder)) {
            const QString page = ReadTopic(folder, file);
            // Wrong both ways: a Russian page without any Cyrillic, or an English page with even
            // one such letter.
            if (HasCyrillic(page) != (language == TLanguage::Russian))
                broken << file + QStringLiteral(": in the other language");
            for (const QString& link : Links(page)) {
                // "10.html#players" splits into "10.html" and "players". "#move" has an empty
                // target and is looked up in the page itself; "20.html" has an empty anchor, so
                // only the file must exist.
                const QString target = link.section(QLatin1Char('#'), 0, 0);
                const QString anchor = link.section(QLatin1Char('#'), 1);
                const QString linked = target.isEmpty() ? page : ReadTopic(folder, target);
                if (linked.isEmpty() ||
                    (!anchor.isEmpty() && !linked.contains(QStringLiteral("name=\"%1\"").arg(anchor))))
                    broken << file + QStringLiteral(" → ") + link;
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
    }

    void helpTopicNamesWrapWithinTheList_data()
    {
        AddLanguageRows();
    }

    // A name drawn wider than the list's column gets the height of one line and is cut short
    // with "...", though the list leaves room for two.
    void helpTopicNamesWrapWithinTheList()
    {
        QFETCH(TLanguage, language);
        QVERIFY(UseLanguage(language));
        THelpWindow help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const QListWidget& list = *Find<QListWidget>(help, "TopicList");
        // The spacing lies on both sides of an item: a viewport of 200 with a spacing of 4 leaves
        // a column of 192.
        const int column = list.viewport()->width() - 2 * list.spacing();
        for (int i = 0; i < list.count(); ++i)
            QVERIFY2(list.visualItemRect(list.item(i)).width() <= column, qPrintable(list.item(i)->text()));
    }

    void russianButtonsAndNumbers()
    {
        QVERIFY(UseLanguage(TLanguage::Russian));
        QCOMPARE(Find<QPushButton>(TStartGame(), "Cancel")->text(), QString("Отмена"));
        TMasterTime times;
        QCOMPARE(Find<QPushButton>(times, "Cancel")->text(), QString("Отмена"));
        QCOMPARE(Find<QComboBox>(times, "Times")->itemText(0), QString("0,5 с"));
        QFileDialog files;
        // Only Qt's own dialog has a button box among its children; the system's dialog would
        // leave nothing for findChild to return.
        files.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(files.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
                 QString("Отмена"));
        // The analysis panel's node rate.
        QCOMPARE(QLocale().toString(qint64(6950000)), QString("6\u00a0950\u00a0000"));
        // QLocale() takes the default locale, so switching the language must change that too: the
        // same number now has commas where it had no-break spaces.
        UseLanguage(TLanguage::English);
        QCOMPARE(QLocale().toString(qint64(6950000)), QString("6,950,000"));
    }

    void noTextIsWiderThanItsControl_data()
    {
        AddLanguageRows();
    }

    void noTextIsWiderThanItsControl()
    {
        QFETCH(TLanguage, language);
        QVERIFY(UseLanguage(language));
        auto window = OpenMainWindow();
        QStringList cut;
        int windows = 0;
        VisitEveryWindow(*window, [&](QWidget& shown) {
            cut << CutTexts(shown);
            ++windows;
        });
        // Guards against an empty success: if few or no windows were visited, the list of cut
        // texts would be empty as well.
        QVERIFY(windows >= 12);
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(LanguageName(language), cut.join(" | "))));
    }
};

// Creates the application object that widgets need before any test runs. The include after it is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(LanguageTests)
#include "LanguageTests.moc"
