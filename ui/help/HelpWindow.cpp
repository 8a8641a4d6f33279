#include "HelpWindow.h"

#include "AppTitle.h"
#include "HelpDiagrams.h"
#include "HelpPlacement.h"
#include "HelpViewer.h"
#include "QtTranslations.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int TopicListWidth = 250;
const QSize WindowSize(940, 660);
// Smaller than this, beside a window, the topics become hard to read: better over the window.
const QSize LeastSize(520, 400);

const char* const TopicStyle =
    "body { font-size: 10pt; }"
    "h1 { font-size: 16pt; color: #1f3d66; }"
    "h2 { font-size: 12pt; color: #1f3d66; margin-top: 14px; }"
    "p.note, p.nav { color: #555555; }"
    "table.example { margin-top: 4px; margin-bottom: 8px; }"
    "table.example td { padding: 6px; vertical-align: top; }"
    "table.keys { border-collapse: collapse; margin-top: 4px; margin-bottom: 8px; }"
    "table.keys th { background-color: #e4e9f0; padding: 4px; text-align: left; }"
    "table.keys td { border: 1px solid #c8ccd2; padding: 4px; vertical-align: top; }";

// The text of a page's <title>.
QString PageTitle(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return title.match(QString::fromUtf8(file.readAll())).captured(1).trimmed();
}

// What the window system draws around the window: the frame less the window's own rectangle.
QMargins FrameOf(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

}  // namespace

QString HelpTopicsFolder()
{
    return CurrentLanguage() == TLanguage::English ? QStringLiteral("/help/en/") : QStringLiteral("/help/");
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource && name.scheme() == DiagramScheme)
        return DrawHelpDiagram(name.path());
    return QTextBrowser::loadResource(type, name);
}

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("%1 — справка").arg(AppTitle()));

    TopicList = new QListWidget;
    TopicList->setObjectName(QStringLiteral("TopicList"));
    // Rule names are long: wrap them rather than cut them off. No spacing: with it, a name a
    // little wider than the column is laid out on two lines but drawn cut on one.
    TopicList->setWordWrap(true);
    TopicList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Browser = new THelpBrowser;
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->document()->setDefaultStyleSheet(QString::fromLatin1(TopicStyle));
    BackButton = new QToolButton;
    BackButton->setObjectName(QStringLiteral("BackButton"));
    BackButton->setText(tr("Назад"));
    BackButton->setArrowType(Qt::LeftArrow);
    BackButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BackButton->setEnabled(false);
    ForwardButton = new QToolButton;
    ForwardButton->setObjectName(QStringLiteral("ForwardButton"));
    ForwardButton->setText(tr("Вперед"));
    ForwardButton->setArrowType(Qt::RightArrow);
    ForwardButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ForwardButton->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addStretch();
    auto* splitter = new QSplitter;
    splitter->addWidget(TopicList);
    splitter->addWidget(Browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({TopicListWidth, WindowSize.width() - TopicListWidth});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter);
    resize(WindowSize);

    LoadTopics();
    connect(TopicList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(Topics.size()) &&
            Topics[row].Context != CurrentContext())
            Browser->setSource(TopicUrl(Topics[row].Context));
    });
    connect(Browser, &QTextBrowser::sourceChanged, this, &THelpWindow::TopicShown);
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QWidget::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QWidget::setEnabled);
    // Closes like a dialog, also where no window manager gives it a close button.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(BackButton, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QToolButton::clicked, Browser, &QTextBrowser::forward);
}

void THelpWindow::LoadTopics()
{
    const QString folder = QLatin1Char(':') + HelpTopicsFolder();
    const QStringList pages = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files);
    for (const QString& page : pages) {
        bool isNumber = false;
        const int context = QFileInfo(page).baseName().toInt(&isNumber);
        if (isNumber)
            Topics.push_back({context, PageTitle(folder + page)});
    }
    std::sort(Topics.begin(), Topics.end(),
              [](const THelpTopic& a, const THelpTopic& b) { return a.Context < b.Context; });
    for (const THelpTopic& topic : Topics)
        TopicList->addItem(topic.Title);
}

QUrl THelpWindow::TopicUrl(int context)
{
    return QUrl(QStringLiteral("qrc:") + HelpTopicsFolder() + QString::number(context) +
                QStringLiteral(".html"));
}

void THelpWindow::ShowContext(int context, const QWidget* owner)
{
    if (owner && (!isVisible() || frameGeometry().intersects(owner->frameGeometry())))
        PlaceBesideOwner(*owner);
    const bool known = std::any_of(Topics.begin(), Topics.end(),
                                   [context](const THelpTopic& t) { return t.Context == context; });
    if (known)
        Browser->setSource(TopicUrl(context));
    else if (!Topics.empty())
        Browser->setSource(TopicUrl(Topics.front().Context));
    show();
    raise();
    activateWindow();
}

void THelpWindow::PlaceBesideOwner(const QWidget& owner)
{
    // Until this window has been shown its frame is unknown; the same system frames the owner.
    const QMargins frame = FrameOf(isVisible() ? *this : owner);
    const QRect placed = PlaceBeside(owner.frameGeometry(), WindowSize.grownBy(frame),
                                     LeastSize.grownBy(frame), owner.screen()->availableGeometry());
    resize(placed.size().shrunkBy(frame));
    move(placed.topLeft());
}

int THelpWindow::ContextOf(const QUrl& topic)
{
    bool isNumber = false;
    const int context = QFileInfo(topic.path()).baseName().toInt(&isNumber);
    return isNumber ? context : 0;
}

int THelpWindow::CurrentContext() const
{
    return ContextOf(Browser->source());
}

void THelpWindow::TopicShown(const QUrl& topic)
{
    const int context = ContextOf(topic);
    for (int row = 0; row < static_cast<int>(Topics.size()); ++row) {
        if (Topics[row].Context == context) {
            // The list only follows: choosing the row again would open the topic at its top,
            // losing the section a link asked for.
            const QSignalBlocker following(TopicList);
            TopicList->setCurrentRow(row);
            return;
        }
    }
}

void InstallHelpWindow(THelpWindow& window)
{
    SetHelpViewer([&window](QWidget* parent, int context) {
        window.ShowContext(context, parent ? parent->window() : nullptr);
    });
}
