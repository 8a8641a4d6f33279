// The help window: the topics of the program's help file, compiled into the program, with a
// list of topics beside the text and links between them.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QWidget>

#include <vector>

class QListWidget;
class QToolButton;

// Where the topics of the windows' language live among the program's resources: one page per
// context number, "10.html", "20.html", ...; the English ones in "en/" below the Russian.
QString HelpTopicsFolder();

struct THelpTopic {
    int Context;
    QString Title;
};

// A text browser that also draws the board diagrams the topics ask for.
class THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;
};

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Shows the window at the topic of the context number, or at the first topic when there is
    // no such topic, and brings it to the front. Asked from the window owner, it opens beside
    // that window, and moves there when it would cover it.
    void ShowContext(int context, const QWidget* owner = nullptr);
    // The context number of the topic shown, or 0 when none is.
    int CurrentContext() const;
    // The topics, in the order of their context numbers.
    const std::vector<THelpTopic>& AllTopics() const { return Topics; }

private:
    std::vector<THelpTopic> Topics;  // in the order of their context numbers
    QListWidget* TopicList = nullptr;
    THelpBrowser* Browser = nullptr;
    QToolButton* BackButton = nullptr;
    QToolButton* ForwardButton = nullptr;

    static QUrl TopicUrl(int context);
    void LoadTopics();
    static int ContextOf(const QUrl& topic);
    void TopicShown(const QUrl& topic);
    void PlaceBesideOwner(const QWidget& owner);
};

// Makes the help window the viewer behind ShowHelpContext, opening beside the asking window.
void InstallHelpWindow(THelpWindow& window);
