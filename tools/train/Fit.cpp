// The fit: features read once per position, then Adam steps on the whole training set.
#include "Fit.h"

#include "ParallelFor.h"
#include "analysis/ClassicEvaluation.h"
#include "analysis/LearnedEvaluation.h"
#include "analysis/Regions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using namespace Analysis;

// Chunks of the training set, each with its own gradient, added up in order: the sum is the same
// whatever the threads.
constexpr size_t ChunkCount = 16;

// One position as the fit sees it. Its features lie in TData from First up to First + Count. They
// add up to a score from White's view, and Sign turns that to the side to move, the view in which
// Result, Target and Classic are given.
struct TSample {
    size_t First = 0;  // into the feature arrays
    uint16_t Count = 0;
    int8_t Sign = 1;     // 1 White to move, -1 Black
    uint8_t ToEnd = 0;   // the evaluator's Ending
    float Result = 0.5F;  // the game's, from the side to move's view: 1 won, 0.5 drawn, 0 lost
    int16_t Searched = 0;  // the search's score
    // Set by FitWeights, not by ReadFeatures, because it depends on the fitted scale.
    float Target = 0.5F;  // from the side to move's view
    float Classic = 0;    // the hand-set evaluation, from the side to move's view
    bool HeldOut = false;
};

// Features and Values run in parallel: entry k of one belongs to entry k of the other. All samples
// share the two arrays.
struct TData {
    std::vector<TSample> Samples;
    std::vector<int32_t> Features;
    std::vector<int8_t> Values;
};

// Turns a score divided by the scale into an expected result between 0 and 1; a score of 0 gives
// 0.5.
double Sigmoid(double x)
{
    return 1.0 / (1.0 + std::exp(-x));
}

double LogLoss(double target, double p)
{
    // The floor keeps the logarithm finite when p reaches 0 or 1, where 0 times infinity would
    // make the whole sum NaN. One sample can thus cost at most about 27.6.
    constexpr double tiny = 1e-12;
    return -(target * std::log(std::max(p, tiny)) + (1 - target) * std::log(std::max(1 - p, tiny)));
}

// The weights in empty only let the evaluator be built: it is asked for feature numbers and the
// Ending value, never for a score.
template <typename TSet>
TData ReadFeatures(const TGame& game, const std::vector<TTrainingPosition>& positions, const TLearnedWeights& empty)
{
    const TRules rules = ReadRules(game);
    const TLearnedEvaluator<TSet> learned(*game.Board, std::make_shared<const TLearnedWeights>(empty));
    const TClassicEvaluator<TSet> classic(*game.Board, rules, TWeights{});
    TData data;
    for (const TTrainingPosition& p : positions) {
        TPosition<TSet> position;
        if (!ReadPosition(game, p.Position, position))
            throw std::runtime_error("a training position holds bytes that are no piece of the game");
        // The hand-set evaluation judges a side with kings alone.
        if (position.Men[White] == 0 || position.Men[Black] == 0)
            continue;
        TSample sample;
        // Must be taken before VisitFeatures appends, since Count is the growth of the array from
        // here.
        sample.First = data.Features.size();
        sample.Sign = position.Side == White ? 1 : -1;
        sample.ToEnd = static_cast<uint8_t>(learned.Ending(position));
        sample.Classic = static_cast<float>(classic(position));
        // Whole games are held out, those numbered 0, 10, 20 and so on, so positions of one game
        // never fall on both sides of the split.
        sample.HeldOut = p.Game % 10 == 0;
        // p.Result is from White's view. A White win, 1, with Black to move gives 0.5 + 0.5 * 1 *
        // -1 = 0, a loss for the side to move.
        sample.Result = static_cast<float>(0.5 + 0.5 * p.Result * sample.Sign);
        sample.Searched = p.Score;
        learned.VisitFeatures(position, [&](int32_t feature, int32_t value) {
            data.Features.push_back(feature);
            data.Values.push_back(static_cast<int8_t>(value));
        });
        sample.Count = static_cast<uint16_t>(data.Features.size() - sample.First);
        data.Samples.push_back(sample);
    }
    return data;
}

// The scale that fits the hand-set evaluation best to the results, by golden section.
double FitScale(const TData& data)
{
    const auto loss = [&](double scale) {
        double sum = 0;
        for (const TSample& s : data.Samples)
            sum += LogLoss(s.Result, Sigmoid(s.Classic / scale));
        return sum;
    };
    // Each step keeps about 0.618 of the range. The first probes are about 776 and 1244, and if
    // 776 fits better the range becomes 20 to 1244. After 60 steps the width is far below any
    // useful precision. Without samples both losses are 0 and the result runs up to 2000.
    double low = 20;
    double high = 2000;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int step = 0; step < 60; ++step) {
        const double a = high - ratio * (high - low);
        const double b = low + ratio * (high - low);
        if (loss(a) < loss(b))
            high = b;
        else
            low = a;
    }
    return (low + high) / 2;
}

// Fits the weights by repeated calls of Step. Feature f has two weights, 2f for the opening and 2f
// + 1 for the end, blended by how far the game has gone. Data and settings are held by reference
// and must outlive the fitter.
class TFitter {
public:
    TFitter(const TData& data, const TFitSettings& settings, double scale, size_t weightCount)
        : Data(data), Settings(settings), Scale(scale), Weights(weightCount, 0.0), Moment(weightCount, 0.0),
          Square(weightCount, 0.0), Gradients(ChunkCount, std::vector<double>(weightCount, 0.0))
    {
        // A dense list of the training samples lets Accumulate cut them into even chunks. Held-out
        // samples never reach a gradient.
        for (size_t i = 0; i < Data.Samples.size(); ++i) {
            if (!Data.Samples[i].HeldOut)
                Train.push_back(i);
        }
    }

    // Epochs must count up from 0 without gaps, since the rate and both corrections are computed
    // from the number.
    void Step(int32_t epoch)
    {
        // The chunks only read Weights and each writes its own gradient, so the weights may change
        // only after all of them are done.
        ParallelFor(ChunkCount, Settings.Threads, [&](size_t chunk) { Accumulate(chunk); });
        // Adam, with the step falling to a tenth by the last epoch.
        constexpr double beta1 = 0.9;
        constexpr double beta2 = 0.999;
        // With 101 epochs the factor is 1 at epoch 0, 0.55 at 50 and 0.1 at 100. The max avoids
        // dividing by zero when there is a single epoch.
        const double rate = Settings.Rate * (1.0 - 0.9 * epoch / std::max(1, Settings.Epochs - 1));
        // Moment and Square start at 0 and are too small at first. At epoch 0 this is 0.1, which
        // turns 0.1 * gradient back into the gradient.
        const double correction1 = 1 - std::pow(beta1, epoch + 1);
        const double correction2 = 1 - std::pow(beta2, epoch + 1);
        const double count = static_cast<double>(std::max<size_t>(Train.size(), 1));
        for (size_t w = 0; w < Weights.size(); ++w) {
            double gradient = 0;
            for (size_t chunk = 0; chunk < ChunkCount; ++chunk)
                gradient += Gradients[chunk][w];
            // The second term is the slope of L2 * (w / 100) squared and pulls weights towards 0.
            // It is added after the division by count, so its strength does not depend on the size
            // of the set.
            gradient = gradient / count + 2 * Settings.L2 * Weights[w] / 10000;
            Moment[w] = beta1 * Moment[w] + (1 - beta1) * gradient;
            Square[w] = beta2 * Square[w] + (1 - beta2) * gradient * gradient;
            // The small constant keeps a weight whose gradient has always been 0 at 0 instead of
            // dividing 0 by 0.
            Weights[w] -= rate * (Moment[w] / correction1) / (std::sqrt(Square[w] / correction2) + 1e-12);
        }
    }

    // The score of sample i, from the side to move's view, with the weights rounded as they are kept.
    double Score(size_t i, bool rounded) const
    {
        const TSample& s = Data.Samples[i];
        const double full = Settings.FullBoard;
        // Runs from 0, only opening weights, to 1, only end weights. With a full board of 24 and
        // ToEnd 6 it is 0.25, so the opening weight counts three quarters. Accumulate must use the
        // same blend.
        const double ending = std::min<double>(s.ToEnd, full) / full;
        double score = 0;
        for (size_t k = s.First; k < s.First + s.Count; ++k) {
            const auto f = static_cast<size_t>(Data.Features[k]);
            const double opening = rounded ? Kept(Weights[2 * f]) : Weights[2 * f];
            const double end = rounded ? Kept(Weights[2 * f + 1]) : Weights[2 * f + 1];
            score += Data.Values[k] * (opening * (1 - ending) + end * ending);
        }
        return s.Sign * score;
    }

    // Mean log loss of the training and the held-out samples.
    std::pair<double, double> Losses(bool rounded) const
    {
        double sums[2] = {0, 0};
        size_t counts[2] = {0, 0};
        for (size_t i = 0; i < Data.Samples.size(); ++i) {
            const TSample& s = Data.Samples[i];
            // HeldOut serves as the index: 0 for training, 1 for held out.
            sums[s.HeldOut] += LogLoss(s.Target, Sigmoid(Score(i, rounded) / Scale));
            ++counts[s.HeldOut];
        }
        return {sums[0] / std::max<size_t>(counts[0], 1), sums[1] / std::max<size_t>(counts[1], 1)};
    }

    // Rounds to the nearest whole number and limits it to what fits in 16 bits: 12.6 becomes 13,
    // and 40000 becomes 32000.
    static int16_t Kept(double weight) { return static_cast<int16_t>(std::clamp(std::lround(weight), -32000L, 32000L)); }

    const std::vector<double>& Values() const { return Weights; }

private:
    const TData& Data;
    const TFitSettings& Settings;
    const double Scale;
    std::vector<size_t> Train;
    std::vector<double> Weights;
    std::vector<double> Moment;
    std::vector<double> Square;
    std::vector<std::vector<double>> Gradients;

    // Writes chunk's share of the gradient, not yet divided by the sample count. For log loss
    // behind a sigmoid the slope is (p - target) / Scale. With p 0.6, target 1, scale 200 and
    // Black to move, d is -0.4 / 200 * -1 = 0.002.
    void Accumulate(size_t chunk)
    {
        std::vector<double>& gradient = Gradients[chunk];
        std::fill(gradient.begin(), gradient.end(), 0.0);
        // Neighbouring chunks share a bound, so no sample is missed or taken twice. 100 samples
        // give 0 to 6, 6 to 12 and finally 93 to 100; with fewer than 16, some chunks are empty.
        const size_t begin = Train.size() * chunk / ChunkCount;
        const size_t end = Train.size() * (chunk + 1) / ChunkCount;
        const double full = Settings.FullBoard;
        for (size_t t = begin; t < end; ++t) {
            const size_t i = Train[t];
            const TSample& s = Data.Samples[i];
            const double ending = std::min<double>(s.ToEnd, full) / full;
            // d loss / d White's score.
            const double d = (Sigmoid(Score(i, false) / Scale) - s.Target) / Scale * s.Sign;
            for (size_t k = s.First; k < s.First + s.Count; ++k) {
                const auto f = static_cast<size_t>(Data.Features[k]);
                const double v = d * Data.Values[k];
                gradient[2 * f] += v * (1 - ending);
                gradient[2 * f + 1] += v * ending;
            }
        }
    }
};

}  // namespace

// Reads the features, fits the scale, mixes the targets, runs the epochs and returns the rounded
// weights. The position counts in report are added to, so they must be 0 on entry.
TLearnedWeights FitWeights(const TGame& game, const std::vector<TTrainingPosition>& positions,
                           const TFitSettings& settings, TFitReport& report, std::FILE* log)
{
    TLearnedWeights weights = EmptyWeights(KindOf(*game.Board, ReadRules(game)), settings.FullBoard);
    TData data = WithSquareSet(*game.Board, [&](auto set) {
        return ReadFeatures<decltype(set)>(game, positions, weights);
    });
    // The scale comes first and from the results alone, because the targets below need it to turn
    // search scores into expected results.
    report.Scale = FitScale(data);
    double classic[2] = {0, 0};
    for (TSample& s : data.Samples) {
        const double searched = Sigmoid(std::clamp<double>(s.Searched, -MaxJudgement, MaxJudgement) / report.Scale);
        // A ResultShare of 0.25 with a won game and a searched value of 0.6 gives 0.25 + 0.75 *
        // 0.6 = 0.7.
        s.Target = static_cast<float>(settings.ResultShare * s.Result + (1 - settings.ResultShare) * searched);
        classic[s.HeldOut] += LogLoss(s.Target, Sigmoid(s.Classic / report.Scale));
        ++(s.HeldOut ? report.HeldOutPositions : report.TrainPositions);
    }
    report.ClassicTrainLoss = classic[0] / static_cast<double>(std::max<size_t>(report.TrainPositions, 1));
    report.ClassicHeldOutLoss = classic[1] / static_cast<double>(std::max<size_t>(report.HeldOutPositions, 1));
    std::fprintf(log, "%zu training and %zu held-out positions; scale %.1f; hand-set evaluation's loss %.5f / %.5f\n",
                 report.TrainPositions, report.HeldOutPositions, report.Scale, report.ClassicTrainLoss,
                 report.ClassicHeldOutLoss);
    TFitter fitter(data, settings, report.Scale, weights.Values.size());
    for (int32_t epoch = 0; epoch < settings.Epochs; ++epoch) {
        fitter.Step(epoch);
        // Losses goes over every sample, so it is run only each 50th epoch and after the last.
        if ((epoch + 1) % 50 == 0 || epoch + 1 == settings.Epochs) {
            const auto [train, heldOut] = fitter.Losses(false);
            std::fprintf(log, "epoch %d: loss %.5f, held out %.5f\n", epoch + 1, train, heldOut);
            std::fflush(log);
        }
    }
    // Measured with rounded weights, so the report describes the weights returned and not the
    // finer ones of the fit.
    std::tie(report.TrainLoss, report.HeldOutLoss) = fitter.Losses(true);
    for (size_t w = 0; w < weights.Values.size(); ++w)
        weights.Values[w] = TFitter::Kept(fitter.Values()[w]);
    return weights;
}
