#include "SearchThreadsMenu.h"

#include "AnalysisOptions.h"
#include "CountForms.h"

#include <QActionGroup>

namespace {

// By the form the count takes (TCountForm).
const char* const ThreadsTexts[3] = {QT_TRANSLATE_N_NOOP("TSearchThreadsMenu", "%n поток"),
                                     QT_TRANSLATE_N_NOOP("TSearchThreadsMenu", "%n потока"),
                                     QT_TRANSLATE_N_NOOP("TSearchThreadsMenu", "%n потоков")};

}  // namespace

TSearchThreadsMenu::TSearchThreadsMenu(int32_t chosen, QWidget* parent) : QMenu(tr("&Потоки поиска"), parent)
{
    setObjectName(QStringLiteral("SearchThreadsMenu"));
    menuAction()->setObjectName(QStringLiteral("SearchThreadsItem"));
    auto* group = new QActionGroup(this);
    const auto add = [&](const QString& text, const QString& name, int32_t threads) {
        QAction* item = addAction(text);
        item->setObjectName(name);
        item->setCheckable(true);
        item->setChecked(threads == chosen);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, threads] { emit Chosen(threads); });
    };
    const int32_t cores = SearchThreadCount({});
    for (int32_t threads = 1; threads < cores; threads *= 2)
        add(tr(ThreadsTexts[static_cast<size_t>(RussianCountForm(threads))], nullptr, threads),
            QStringLiteral("SearchThreads%1").arg(threads), threads);
    add(tr("%n, по одному на ядро", nullptr, cores), QStringLiteral("SearchThreadsAll"), 0);
}
