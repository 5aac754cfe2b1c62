#include "core/random_source.h"

#include <chrono>
#include <random>

namespace core {

void MersenneRandomSource::Randomize() {
    Engine.seed(MillisecondsSinceMidnightUtc());
}

std::int32_t MersenneRandomSource::NextInt(std::int32_t count) {
    return std::uniform_int_distribution<std::int32_t>(0, count - 1)(Engine);
}

double MersenneRandomSource::NextDouble() {
    // 53 random bits; std::generate_canonical may round up to 1.0 in some library versions.
    const std::uint64_t high = Engine() >> 5;
    const std::uint64_t low = Engine() >> 6;
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

std::uint32_t MillisecondsSinceMidnightUtc() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(sinceEpoch.count() % (24LL * 60 * 60 * 1000));
}

} // namespace core
