// The dock "Анализ партии": the graph of the game's evaluation and, beside it, each side's marks
// and average loss.
#pragma once

#include "analysis/MoveMarks.h"

#include <QDockWidget>

#include <array>

class QLabel;
class TEvaluationGraph;

class TGameAnalysisPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit TGameAnalysisPanel(QWidget* parent = nullptr);

    TEvaluationGraph& Graph() const { return *EvaluationGraph; }
    void ShowSummary(const Analysis::TGameSummary& summary);

private:
    // The rows of the summary: one per mark, then the average loss.
    static constexpr size_t SummaryRows = Analysis::MarkCount;

    TEvaluationGraph* EvaluationGraph = nullptr;
    std::array<std::array<QLabel*, SummaryRows>, 2> Figures{};
};
