#include "problem_list.h"

#include <algorithm>

namespace basecheck {

namespace {

template <typename Kept> bool EarlierInReport(const Kept& a, const Kept& b) {
    return a.Finding.Line != b.Finding.Line ? a.Finding.Line < b.Finding.Line : a.Order < b.Order;
}

} // namespace

void ProblemList::Add(Problem problem) {
    // A max-heap by report order: its top is the latest kept finding, the first to give way.
    const auto later = [](const Kept& a, const Kept& b) { return EarlierInReport(a, b); };
    WarningCount += problem.IsWarning() ? 1 : 0;
    Kept kept{std::move(problem), Count++};
    if (Heap.size() < MaxShown) {
        Heap.push_back(std::move(kept));
        std::push_heap(Heap.begin(), Heap.end(), later);
    } else if (EarlierInReport(kept, Heap.front())) {
        std::pop_heap(Heap.begin(), Heap.end(), later);
        Heap.back() = std::move(kept);
        std::push_heap(Heap.begin(), Heap.end(), later);
    }
}

std::vector<Problem> ProblemList::Shown() const {
    std::vector<Kept> sorted = Heap;
    std::sort(sorted.begin(), sorted.end(),
              [](const Kept& a, const Kept& b) { return EarlierInReport(a, b); });
    std::vector<Problem> shown;
    shown.reserve(sorted.size());
    for (Kept& kept : sorted)
        shown.push_back(std::move(kept.Finding));
    return shown;
}

} // namespace basecheck
