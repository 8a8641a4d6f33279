#include "AnalysisTexts.h"

#include "CountForms.h"
#include "MoveNotations.h"
#include "Results.h"
#include "StatusTexts.h"
#include "analysis/Search.h"

#include <QCoreApplication>

namespace {

// The translation context of the analysis' texts.
class TAnalysisTexts {
    Q_DECLARE_TR_FUNCTIONS(TAnalysisTexts)
};

// By winner (White, Black) and by the form the count of moves takes (TCountForm).
const char* const WinInMovesTexts[2][3] = {
    {QT_TRANSLATE_N_NOOP("TAnalysisTexts", "белые выигрывают за %n ход"),
     QT_TRANSLATE_N_NOOP("TAnalysisTexts", "белые выигрывают за %n хода"),
     QT_TRANSLATE_N_NOOP("TAnalysisTexts", "белые выигрывают за %n ходов")},
    {QT_TRANSLATE_N_NOOP("TAnalysisTexts", "черные выигрывают за %n ход"),
     QT_TRANSLATE_N_NOOP("TAnalysisTexts", "черные выигрывают за %n хода"),
     QT_TRANSLATE_N_NOOP("TAnalysisTexts", "черные выигрывают за %n ходов")}};

int32_t WhiteScore(int32_t score, int32_t side)
{
    return side == 0 ? score : -score;
}

QString FigureText(int32_t whiteScore)
{
    return QString::asprintf("%+.2f", whiteScore / 100.0);
}

}  // namespace

std::optional<QString> WinnerText(int32_t score, int32_t side)
{
    const int32_t white = WhiteScore(score, side);
    // The endgame tables know the win, not how many moves it takes.
    if (Analysis::IsTableScore(white))
        return white > 0 ? TAnalysisTexts::tr("белые выигрывают по таблицам окончаний")
                         : TAnalysisTexts::tr("черные выигрывают по таблицам окончаний");
    const std::optional<int32_t> plies = Analysis::PliesToEnd(white);
    if (!plies)
        return std::nullopt;
    const bool whiteWins = white > 0;
    // No move is left to make: the game is over.
    if (*plies == 0)
        return GameResultText(whiteWins ? TGameResult::WhiteWon : TGameResult::BlackWon);
    // A move is White's half-move and Black's: the winner's moves are counted.
    const int32_t moves = (*plies + 1) / 2;
    const auto form = static_cast<size_t>(RussianCountForm(moves));
    return TAnalysisTexts::tr(WinInMovesTexts[whiteWins ? 0 : 1][form], nullptr, moves);
}

QString EvaluationText(int32_t score, int32_t side)
{
    return WinnerText(score, side).value_or(FigureText(WhiteScore(score, side)));
}

QString HintText(const QString& move, int32_t score, int32_t side)
{
    if (const std::optional<QString> winner = WinnerText(score, side))
        return TAnalysisTexts::tr("Подсказка: %1, %2").arg(move, *winner);
    return TAnalysisTexts::tr("Подсказка: %1, оценка для белых %2")
        .arg(move, FigureText(WhiteScore(score, side)));
}

QString LineText(const TGame& game, const TPdnNotation* numbering, const TBoardState& position,
                 const std::vector<TMovePath>& line)
{
    return ShownMoveTexts(game, numbering, position, line).join(QLatin1Char(' '));
}
