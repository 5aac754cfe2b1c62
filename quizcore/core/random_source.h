#pragma once

#include <cstdint>
#include <random>

namespace core {

// The program's one random generator. Windows own one; tests hand in seeded or scripted ones.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Seeds from the clock's time of day; called once per run.
    virtual void Randomize() = 0;
    // Uniform in 0 ... count - 1, for count >= 1.
    virtual std::int32_t NextInt(std::int32_t count) = 0;
    // Uniform in [0, 1).
    virtual double NextDouble() = 0;
};

class MersenneRandomSource : public RandomSource {
public:
    explicit MersenneRandomSource(std::uint32_t seed = 0) : Engine(seed) {}
    void Randomize() override;
    std::int32_t NextInt(std::int32_t count) override;
    double NextDouble() override;

private:
    std::mt19937 Engine;
};

// ((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds of the current UTC time of day.
std::uint32_t MillisecondsSinceMidnightUtc();

} // namespace core
