// "Потоки поиска" in the "Анализ" menu: how many threads the master's and the panel's searches
// take, from one to one a core (the default), a power of two between.
#pragma once

#include <QMenu>

#include <cstdint>

class TSearchThreadsMenu : public QMenu {
    Q_OBJECT
public:
    // chosen as TAnalysisOptions keeps it: a count, or 0 for one a core.
    TSearchThreadsMenu(int32_t chosen, QWidget* parent);

signals:
    // A count, or 0 for one a core.
    void Chosen(int32_t threads);
};
