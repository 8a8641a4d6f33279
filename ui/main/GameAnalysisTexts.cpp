// The texts of the analysis of a game.
#include "GameAnalysisTexts.h"

#include "AnalysisTexts.h"
#include "MoveNotations.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Looks the text up under the context "TGameAnalysisTexts"; the callers' QT_TRANSLATE_NOOP must
// name the same context, or the extracted strings would not be found here. Untranslated text comes
// back as written.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TGameAnalysisTexts", text);
}

}  // namespace

QString MarkName(Analysis::TMark mark)
{
    switch (mark) {
    case Analysis::TMark::None:
        break;
    case Analysis::TMark::Inaccuracy:
        return Tr(QT_TRANSLATE_NOOP("TGameAnalysisTexts", "Неточность"));
    case Analysis::TMark::Mistake:
        return Tr(QT_TRANSLATE_NOOP("TGameAnalysisTexts", "Ошибка"));
    case Analysis::TMark::Blunder:
        return Tr(QT_TRANSLATE_NOOP("TGameAnalysisTexts", "Грубая ошибка"));
    case Analysis::TMark::MissedWin:
        return Tr(QT_TRANSLATE_NOOP("TGameAnalysisTexts", "Упущенный выигрыш"));
    }
    return {};
}

QString LossText(double hundredths)
{
    // The division by 100.0 keeps the fraction, so 7 gives "0.07"; asprintf ignores the locale, so
    // the separator stays a dot.
    return QString::asprintf("%.2f", hundredths / 100.0);
}

QString VerdictTip(const TGame& game, const TPdnNotation* numbering, const TBoardState& before,
                   const Analysis::TMoveVerdict& verdict, const QString& comment)
{
    QStringList lines;
    if (verdict.Mark != Analysis::TMark::None) {
        // Both values go into one arg call, so a percent sign in the first is not taken for a
        // placeholder.
        lines << Tr(QT_TRANSLATE_NOOP("TGameAnalysisTexts", "%1: потеря %2"))
                     .arg(MarkName(verdict.Mark), LossText(verdict.Loss));
    }
    // Tested apart from the mark: an unmarked move can still show a better one.
    if (verdict.BestMove) {
        lines << Tr(QT_TRANSLATE_NOOP("TGameAnalysisTexts", "Лучше %1: %2"))
                     .arg(LineText(game, numbering, before, {*verdict.BestMove}), EvaluationText(verdict.Best, 0));
    }
    // Added unconditionally, so the tooltip has at least this line.
    lines << Tr(QT_TRANSLATE_NOOP("TGameAnalysisTexts", "После хода: %1")).arg(EvaluationText(verdict.After, 0));
    if (!comment.isEmpty())
        lines << comment;
    return lines.join(QLatin1Char('\n'));
}
