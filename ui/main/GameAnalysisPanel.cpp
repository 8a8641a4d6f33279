// The game analysis dock: the graph and the summary table.
#include "GameAnalysisPanel.h"

#include "EvaluationGraphs.h"
#include "GameAnalysisTexts.h"
#include "HelpContexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

TGameAnalysisPanel::TGameAnalysisPanel(QWidget* parent) : QDockWidget(tr("Анализ партии"), parent)
{
    setObjectName(QStringLiteral("GameAnalysisPanel"));
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::BottomDockWidgetArea);
    SetHelpContext(this, AnalysisHelpContext);
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    EvaluationGraph = new TEvaluationGraph(body);
    row->addWidget(EvaluationGraph, 1);

    auto* table = new QGridLayout;
    table->setHorizontalSpacing(12);
    table->addWidget(new QLabel(tr("Белые")), 0, 1, Qt::AlignRight);
    table->addWidget(new QLabel(tr("Черные")), 0, 2, Qt::AlignRight);
    const QString names[SummaryRows] = {tr("Неточности (?!)"), tr("Ошибки (?)"), tr("Грубые ошибки (?\?)"),
                                        tr("Упущенные выигрыши"), tr("Средняя потеря")};
    for (size_t r = 0; r < SummaryRows; ++r) {
        const int gridRow = static_cast<int>(r) + 1;
        table->addWidget(new QLabel(names[r]), gridRow, 0);
        for (size_t side = 0; side < 2; ++side) {
            auto* figure = new QLabel;
            figure->setObjectName(QStringLiteral("Summary%1%2").arg(side == 0 ? "White" : "Black").arg(r));
            table->addWidget(figure, gridRow, static_cast<int>(side) + 1, Qt::AlignRight);
            Figures[side][r] = figure;
        }
    }
    row->addLayout(table);
    setWidget(body);
    ShowSummary({});
    // Laid out at once: hidden until a game is analysed, it would be sized only when shown.
    body->resize(body->sizeHint());
    row->setGeometry(body->rect());
}

void TGameAnalysisPanel::ShowSummary(const Analysis::TGameSummary& summary)
{
    const Analysis::TSideSummary* sides[2] = {&summary.White, &summary.Black};
    for (size_t side = 0; side < 2; ++side) {
        const Analysis::TSideSummary& figures = *sides[side];
        // The rows of the marks, None's place taken by the average loss.
        // Blank for a side with no move judged.
        for (size_t mark = 1; mark < Analysis::MarkCount; ++mark)
            Figures[side][mark - 1]->setText(figures.Moves > 0 ? QString::number(figures.Marks[mark]) : QString());
        Figures[side][SummaryRows - 1]->setText(figures.Moves > 0 ? LossText(figures.AverageLoss()) : QString());
    }
}
