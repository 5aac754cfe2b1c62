#pragma once

#include <array>
#include <cstdint>

namespace core {

// The 32-bit Mersenne Twister, number for number the same as std::mt19937, with its state in 32-bit
// words so that the compiler can vectorise the regeneration: the standard library keeps the state in
// 64-bit words and regenerates it one word at a time, which made it most of the cost of a draw that
// takes many attempts.
class MersenneTwister {
public:
    using result_type = std::uint_fast32_t; // as std::mt19937's, so that distributions take the same path
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }

    explicit MersenneTwister(std::uint32_t value) { seed(value); }
    void seed(std::uint32_t value);

    result_type operator()() {
        if (Next == StateWords)
            Regenerate();
        std::uint32_t word = State[Next++];
        word ^= word >> 11;
        word ^= (word << 7) & 0x9D2C5680u;
        word ^= (word << 15) & 0xEFC60000u;
        word ^= word >> 18;
        return word;
    }

private:
    static constexpr std::uint32_t StateWords = 624;
    static constexpr std::uint32_t Shift = 397;

    void Regenerate();

    std::array<std::uint32_t, StateWords> State;
    std::uint32_t Next = StateWords;
};

} // namespace core
