// The help window: every context the program asks for has its topic, every link and diagram of
// every topic leads somewhere, and the topic list follows the text.
#include "Controls.h"
#include "HelpDiagrams.h"
#include "HelpViewer.h"
#include "HelpWindow.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolButton>

#include <set>

namespace {

// The topics: main window, settings, the nine rules, position editor, the analysis (asked for by
// its panel and the master's time dialog), looking back and the view, and game files (both reached
// by links).
const std::vector<int> ProgramContexts{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};

struct TLink {
    QString Href;
    QString Text;
};

std::vector<TLink> LinksOf(const QTextDocument& document)
{
    std::vector<TLink> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor() && !fragment.charFormat().anchorHref().isEmpty())
                links.push_back({fragment.charFormat().anchorHref(), fragment.text()});
        }
    }
    return links;
}

std::vector<QString> ImagesOf(const QTextDocument& document)
{
    std::vector<QString> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                images.push_back(format.toImageFormat().name());
        }
    }
    return images;
}

std::set<QString> AnchorNamesOf(const QTextDocument& document)
{
    std::set<QString> names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QString& name : it.fragment().charFormat().anchorNames())
                names.insert(name);
        }
    }
    return names;
}

}  // namespace

class HelpWindowTests : public QObject {
    Q_OBJECT

private slots:
    void everyProgramContextHasItsTopic()
    {
        THelpWindow help;
        std::vector<int> contexts;
        for (const THelpTopic& topic : help.AllTopics()) {
            contexts.push_back(topic.Context);
            QVERIFY2(!topic.Title.isEmpty(), qPrintable(QString::number(topic.Context)));
        }
        QCOMPARE(contexts, ProgramContexts);
        QCOMPARE(Find<QListWidget>(help, "TopicList")->count(), int(ProgramContexts.size()));
    }

    void topicsAreNamedAfterWhatTheyDescribe_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("title");
        QTest::newRow("main window") << 10 << "Главное окно";
        QTest::newRow("settings") << 20 << "Установки игры";
        QTest::newRow("first rule") << 30 << "Можно ходить только своими";
        QTest::newRow("Turkish strike") << 80 << "Действует правило турецкого боя";
        QTest::newRow("greatest capture") << 100 << "Обязательно бить наибольшее число шашек";
        QTest::newRow("giveaway") << 110 << "Для выигрыша надо лишить противника ходов";
        QTest::newRow("editor") << 120 << "Установка позиции";
        QTest::newRow("analysis") << 130 << "Анализ и мастер";
        QTest::newRow("looking back") << 140 << "Просмотр партии и вид доски";
        QTest::newRow("game files") << 150 << "Партии в файлах";
    }

    void topicsAreNamedAfterWhatTheyDescribe()
    {
        QFETCH(int, context);
        QFETCH(QString, title);
        THelpWindow help;
        help.ShowContext(context);
        QCOMPARE(help.CurrentContext(), context);
        QCOMPARE(Find<QListWidget>(help, "TopicList")->currentItem()->text(), title);
        QVERIFY(Find<THelpBrowser>(help, "Browser")->toPlainText().startsWith(title));
        QVERIFY(help.isVisible());
    }

    void theHelpFunctionOpensTheWindowAtTheContext()
    {
        THelpWindow help;
        InstallHelpWindow(help);
        ShowHelpContext(nullptr, 80);
        QVERIFY(help.isVisible());
        QCOMPARE(help.CurrentContext(), 80);
        ShowHelpContext(nullptr, 120);
        QCOMPARE(help.CurrentContext(), 120);
        SetHelpViewer({});
    }

    // Asked from a window, the help opens beside it. Once open it stays where it is, unless it
    // covers the window asking again: then it moves beside that one.
    void theHelpOpensBesideTheAskingWindow()
    {
        QWidget owner;
        owner.setGeometry(20, 20, 200, 150);
        owner.show();
        THelpWindow help;
        help.ShowContext(10, &owner);
        QVERIFY(!help.frameGeometry().intersects(owner.frameGeometry()));

        const QPoint moved = help.pos() + QPoint(0, 40);
        help.move(moved);
        help.ShowContext(20, &owner);
        QCOMPARE(help.pos(), moved);

        help.move(owner.pos());
        help.ShowContext(30, &owner);
        QVERIFY(!help.frameGeometry().intersects(owner.frameGeometry()));
        QCOMPARE(help.CurrentContext(), 30);
    }

    void anUnknownContextOpensTheFirstTopic()
    {
        THelpWindow help;
        help.ShowContext(55);
        QCOMPARE(help.CurrentContext(), 10);
    }

    void choosingInTheListShowsThatTopicAndBackReturns()
    {
        THelpWindow help;
        help.ShowContext(10);
        Find<QListWidget>(help, "TopicList")->setCurrentRow(2);
        QCOMPARE(help.CurrentContext(), 30);
        QVERIFY(Find<QToolButton>(help, "BackButton")->isEnabled());
        Find<QToolButton>(help, "BackButton")->click();
        QCOMPARE(help.CurrentContext(), 10);
        QCOMPARE(Find<QListWidget>(help, "TopicList")->currentRow(), 0);
        QVERIFY(Find<QToolButton>(help, "ForwardButton")->isEnabled());
    }

    // Every link of every topic opens an existing topic (and anchor), and every diagram draws.
    void everyLinkAndDiagramLeadsSomewhere()
    {
        THelpWindow help;
        for (const THelpTopic& topic : help.AllTopics()) {
            help.ShowContext(topic.Context);
            const QUrl page = Find<THelpBrowser>(help, "Browser")->source();
            const std::vector<TLink> links =
                LinksOf(*Find<THelpBrowser>(help, "Browser")->document());
            QVERIFY2(!links.empty(), qPrintable(topic.Title));
            for (const TLink& link : links) {
                const QString where = topic.Title + QStringLiteral(" → ") + link.Href;
                THelpWindow target;
                Find<THelpBrowser>(target, "Browser")->setSource(page);
                Find<THelpBrowser>(target, "Browser")->setSource(page.resolved(QUrl(link.Href)));
                QVERIFY2(target.CurrentContext() != 0, qPrintable(where));
                QVERIFY2(!Find<THelpBrowser>(target, "Browser")->toPlainText().isEmpty(),
                         qPrintable(where));
                const QString anchor = QUrl(link.Href).fragment();
                if (!anchor.isEmpty())
                    QVERIFY2(AnchorNamesOf(*Find<THelpBrowser>(target, "Browser")->document())
                                 .count(anchor),
                             qPrintable(where));
            }
            for (const QString& image :
                 ImagesOf(*Find<THelpBrowser>(help, "Browser")->document())) {
                const QVariant drawn =
                    Find<THelpBrowser>(help, "Browser")
                        ->loadResource(QTextDocument::ImageResource, QUrl(image));
                QVERIFY2(!drawn.value<QImage>().isNull(), qPrintable(topic.Title + " " + image));
            }
        }
    }

    // A link to a section of another topic opens that topic at the section, as a click does.
    void aLinkToASectionOfAnotherTopicOpensAtTheSection()
    {
        THelpWindow help;
        help.ShowContext(120);
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        THelpBrowser& browser = *Find<THelpBrowser>(help, "Browser");
        QTextCursor link(browser.document());
        for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().anchorHref() == "10.html#players")
                    link.setPosition(it.fragment().position() + 1);
            }
        }
        QVERIFY(link.position() > 0);
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(link).center());

        QCOMPARE(help.CurrentContext(), 10);
        // The section is further down than the window shows of the topic's top.
        QVERIFY(browser.verticalScrollBar()->value() > 0);
        QTextCursor section(browser.document());
        for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
            if (block.text().startsWith("Выбор игроков"))
                section.setPosition(block.position());
        }
        QVERIFY(section.position() > 0);
        QVERIFY(browser.viewport()->rect().contains(browser.cursorRect(section)));
    }

    void aDiagramIsTheBoardWithItsLabels()
    {
        const QImage diagram = DrawHelpDiagram(QStringLiteral("W:Wc3:Bd4,Kf6"));
        QVERIFY(!diagram.isNull());
        QVERIFY(diagram.width() > 8 * 32);
        QCOMPARE(diagram.width(), diagram.height());
        QVERIFY(DrawHelpDiagram(QStringLiteral("W:Wc3:Bd4,z9")).isNull());
        QVERIFY(DrawHelpDiagram(QStringLiteral("nonsense")).isNull());
    }
};

QTEST_MAIN(HelpWindowTests)
#include "HelpWindowTests.moc"
