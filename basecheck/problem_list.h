#pragma once

#include "base_problem.h"

#include <cstddef>
#include <vector>

namespace basecheck {

// The findings of one check: all of them counted, the first MaxShown by line kept for the report, so that
// a hostile base of a million faulty records gives a short report in little memory.
class ProblemList {
public:
    static constexpr std::size_t MaxShown = 1000;

    void Add(Problem problem);
    std::size_t Total() const { return Count; }
    // Of them, the warnings.
    std::size_t Warnings() const { return WarningCount; }
    std::size_t Faults() const { return Count - WarningCount; }
    // The kept findings in line order; findings of one line in the order they were added.
    std::vector<Problem> Shown() const;

private:
    struct Kept {
        Problem Finding;
        std::size_t Order;
    };
    std::vector<Kept> Heap;
    std::size_t Count = 0;
    std::size_t WarningCount = 0;
};

} // namespace basecheck
