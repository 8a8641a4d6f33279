// Fitting the learned weights to training positions: logistic regression of the game's result
// (blended with the search's score) on the features, with an L2 penalty, by full-batch Adam steps
// over a fixed split into chunks, so that the same positions give the same weights on any number of
// threads. A tenth of the games is held out to watch for over-fitting. Positions where a side has
// kings alone are left out: the hand-set evaluation judges them.
#pragma once

#include "PositionFile.h"
#include "analysis/LearnedWeights.h"

#include <cstdint>
#include <cstdio>
#include <vector>

struct TFitSettings {
    int32_t Epochs = 400;
    double Rate = 4.0;  // Adam's step, in hundredths of a man
    // The penalty per (weight / 100)^2, beside the mean log loss.
    double L2 = 1e-6;
    // The share of the result in the target; the rest is the search's score.
    double ResultShare = 0.5;
    int32_t Threads = 1;
    // The pieces of the game's starting position.
    int32_t FullBoard = 24;
};

struct TFitReport {
    // The scale of the logistic curve, in hundredths of a man, fitted to the hand-set evaluation.
    double Scale = 0;
    double ClassicTrainLoss = 0;
    double ClassicHeldOutLoss = 0;
    double TrainLoss = 0;
    double HeldOutLoss = 0;
    size_t TrainPositions = 0;
    size_t HeldOutPositions = 0;
};

// Weights for game's kind from positions; progress lines go to log.
Analysis::TLearnedWeights FitWeights(const TGame& game, const std::vector<TTrainingPosition>& positions,
                                     const TFitSettings& settings, TFitReport& report, std::FILE* log);
