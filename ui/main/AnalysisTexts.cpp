#include "AnalysisTexts.h"

#include "analysis/Search.h"

#include <QCoreApplication>

#include <optional>

namespace {

// The translation context of the analysis' texts.
class TAnalysisTexts {
    Q_DECLARE_TR_FUNCTIONS(TAnalysisTexts)
};

}  // namespace

QString EvaluationText(int32_t score, int32_t side)
{
    const int32_t white = side == 0 ? score : -score;
    if (const std::optional<int32_t> plies = Analysis::PliesToEnd(white)) {
        // A move is White's half-move and Black's: the winner's moves are counted.
        const int32_t moves = (*plies + 1) / 2;
        return white > 0 ? TAnalysisTexts::tr("выигрыш за %1 ходов").arg(moves)
                         : TAnalysisTexts::tr("проигрыш за %1 ходов").arg(moves);
    }
    return QString::asprintf("%+.2f", white / 100.0);
}

QString LineText(const TBoard& board, const std::vector<TMovePath>& line)
{
    QStringList moves;
    for (const TMovePath& path : line)
        moves << QString::fromStdString(MoveText(board, path).Str());
    return moves.join(QLatin1Char(' '));
}
