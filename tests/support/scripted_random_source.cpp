#include "scripted_random_source.h"

#include <stdexcept>

namespace testing_support {

std::int32_t ScriptedRandomSource::NextInt(std::int32_t count) {
    if (Ints.empty())
        return Fallback.NextInt(count);
    const std::int32_t value = Ints.front();
    Ints.pop_front();
    if (value < 0 || value >= count)
        throw std::logic_error("scripted integer outside the range asked for");
    return value;
}

double ScriptedRandomSource::NextDouble() {
    if (Doubles.empty())
        return Fallback.NextDouble();
    const double value = Doubles.front();
    Doubles.pop_front();
    return value;
}

} // namespace testing_support
