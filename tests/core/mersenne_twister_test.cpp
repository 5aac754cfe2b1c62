#include "core/mersenne_twister.h"
#include "core/random_source.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Seeds at the ends of the range and the times of day the game seeds with.
constexpr std::uint32_t Seeds[] = {0u, 1u, 42u, 5489u, 0x7FFFFFFFu, 0xFFFFFFFFu, 43200000u, 86399999u};

TEST(MersenneTwister, GivesTheStandardEnginesNumbersThroughManyRegenerations) {
    for (const std::uint32_t seed : Seeds) {
        std::mt19937 standard(seed);
        core::MersenneTwister own(seed);
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ(own(), standard()) << "seed " << seed << " number " << i;
        standard.seed(seed + 1);
        own.seed(seed + 1);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(own(), standard()) << "reseeded " << seed + 1 << " number " << i;
    }
}

// A game seeded at a given time draws what it drew with the standard engine.
TEST(MersenneTwister, LeavesTheDrawsOfTheRandomSourceAsTheyWere) {
    for (const std::uint32_t seed : Seeds) {
        std::mt19937 standard(seed);
        core::MersenneRandomSource source(seed);
        for (const std::int32_t count : {1, 2, 15, 1500, 1000000, 0x7FFFFFFF}) {
            for (int i = 0; i < 200; ++i)
                ASSERT_EQ(source.NextInt(count),
                          std::uniform_int_distribution<std::int32_t>(0, count - 1)(standard))
                    << "seed " << seed << " count " << count;
        }
    }
}

} // namespace
