// The evaluation weights' text form: written out and read back, line by line.
#include "Weights.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Analysis {

namespace {

using TField = int32_t TWeights::*;

constexpr std::array<std::pair<const char*, TField>, 15> Fields{{
    {"man", &TWeights::Man},
    {"flying-king", &TWeights::FlyingKing},
    {"short-king", &TWeights::ShortKing},
    {"giveaway-man", &TWeights::GiveawayMan},
    {"giveaway-king", &TWeights::GiveawayKing},
    {"advance", &TWeights::Advance},
    {"back-rank", &TWeights::BackRank},
    {"centre", &TWeights::Centre},
    {"mobility", &TWeights::Mobility},
    {"giveaway-mobility", &TWeights::GiveawayMobility},
    {"runaway", &TWeights::Runaway},
    {"kings-against-men", &TWeights::KingsAgainstMen},
    {"main-road", &TWeights::MainRoad},
    {"simplify", &TWeights::Simplify},
    {"confinement", &TWeights::Confinement},
}};

}  // namespace

TWeights ParseWeights(const std::string& text)
{
    TWeights weights;
    std::istringstream lines(text);
    std::string line;
    for (int32_t number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string name;
        if (!(words >> name))
            continue;
        int32_t value = 0;
        std::string rest;
        const auto field = std::find_if(Fields.begin(), Fields.end(), [&](const auto& f) { return name == f.first; });
        if (field == Fields.end() || !(words >> value) || (words >> rest))
            throw std::invalid_argument("weights line " + std::to_string(number) + ": cannot read '" + line + "'");
        weights.*(field->second) = value;
    }
    return weights;
}

std::string WriteWeights(const TWeights& weights)
{
    std::string text;
    for (const auto& [name, field] : Fields)
        text += std::string(name) + ' ' + std::to_string(weights.*field) + '\n';
    return text;
}

}  // namespace Analysis
