#include "core/mersenne_twister.h"

namespace core {

namespace {

std::uint32_t Twisted(std::uint32_t word, std::uint32_t nextWord, std::uint32_t shiftedWord) {
    const std::uint32_t joined = (word & 0x80000000u) | (nextWord & 0x7FFFFFFFu);
    return shiftedWord ^ (joined >> 1) ^ (-(joined & 1u) & 0x9908B0DFu);
}

} // namespace

void MersenneTwister::seed(std::uint32_t value) {
    State[0] = value;
    for (std::uint32_t i = 1; i < StateWords; ++i)
        State[i] = 1812433253u * (State[i - 1] ^ (State[i - 1] >> 30)) + i;
    Next = StateWords;
}

// Three loops without branches instead of one with a wrap-around, so that each vectorises: the first
// reads only words it has not yet replaced, the second reads replaced ones far enough behind.
void MersenneTwister::Regenerate() {
    for (std::uint32_t i = 0; i < StateWords - Shift; ++i)
        State[i] = Twisted(State[i], State[i + 1], State[i + Shift]);
    for (std::uint32_t i = StateWords - Shift; i < StateWords - 1; ++i)
        State[i] = Twisted(State[i], State[i + 1], State[i + Shift - StateWords]);
    State[StateWords - 1] = Twisted(State[StateWords - 1], State[0], State[Shift - 1]);
    Next = 0;
}

} // namespace core
