#pragma once

#include "core/random_source.h"

#include <deque>

namespace testing_support {

// Gives the integers and doubles a test lists, in order; once a list runs out, draws from a fixed
// seed. Randomize() does nothing, so a test's run is the same at every hour of the day.
class ScriptedRandomSource : public core::RandomSource {
public:
    explicit ScriptedRandomSource(std::uint32_t seed = 1) : Fallback(seed) {}
    ScriptedRandomSource(std::deque<std::int32_t> ints, std::deque<double> doubles)
        : Ints(std::move(ints)), Doubles(std::move(doubles)), Fallback(1) {}

    void Randomize() override {}
    std::int32_t NextInt(std::int32_t count) override;
    double NextDouble() override;

    std::deque<std::int32_t> Ints;
    std::deque<double> Doubles;

private:
    core::MersenneRandomSource Fallback;
};

} // namespace testing_support
