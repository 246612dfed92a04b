#include "MPO_DisplacementOverlapAnalysis.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace MPO {

namespace {
// Sums in 64 bits: a displacement plus a count may leave the int range.
int64_t endOf(const int* counts, const int* displs, int i) { return int64_t(displs[i]) + int64_t(counts[i]); }
}  // namespace

std::vector<std::pair<int, int>> MPO_DisplacementOverlapAnalysis::overlappingPairs(int n, const int* counts,
                                                                                   const int* displs,
                                                                                   long long* steps) {
    std::vector<std::pair<int, int>> pairs;
    long long work = 0;
    std::vector<int> order;
    if (n > 0 && counts && displs) {
        order.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            if (counts[i] > 0) order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [displs](int a, int b) {
        return displs[a] != displs[b] ? displs[a] < displs[b] : a < b;
    });

    // Sweep by start: the active blocks are those begun earlier that end
    // after the current start; each of them shares that start's element
    // with the current block, so every visit finds one pair.
    using Active = std::pair<int64_t, int>;  // end, index; a min-heap on end
    std::vector<Active> active;
    const auto later = std::greater<Active>();
    for (int b : order) {
        const int64_t start = displs[b];
        while (!active.empty() && active.front().first <= start) {
            std::pop_heap(active.begin(), active.end(), later);
            active.pop_back();
            ++work;
        }
        for (const Active& a : active) {
            pairs.emplace_back(std::min(a.second, b), std::max(a.second, b));
            ++work;
        }
        active.emplace_back(endOf(counts, displs, b), b);
        std::push_heap(active.begin(), active.end(), later);
        ++work;
    }

    // Into the order of a block-by-block comparison: a stable distribution
    // by the second index, then by the first (linear in n + k).
    if (pairs.size() > 1) {
        std::vector<std::pair<int, int>> sorted(pairs.size());
        std::vector<size_t> slot(static_cast<size_t>(n) + 1);
        auto distribute = [&](std::vector<std::pair<int, int>>& from, std::vector<std::pair<int, int>>& to,
                              int std::pair<int, int>::*key) {
            std::fill(slot.begin(), slot.end(), 0);
            for (const auto& p : from) ++slot[static_cast<size_t>(p.*key) + 1];
            for (size_t i = 1; i < slot.size(); ++i) slot[i] += slot[i - 1];
            for (const auto& p : from) to[slot[static_cast<size_t>(p.*key)]++] = p;
            work += static_cast<long long>(from.size());
        };
        distribute(pairs, sorted, &std::pair<int, int>::second);
        distribute(sorted, pairs, &std::pair<int, int>::first);
    }
    if (steps) *steps = work;
    return pairs;
}

std::vector<int> MPO_DisplacementOverlapAnalysis::startsBeforePreviousEnd(int n, const int* counts,
                                                                          const int* displs) {
    std::vector<int> found;
    if (n <= 0 || !counts || !displs) return found;
    int64_t previousEnd = 0;
    for (int i = 0; i < n; ++i) {
        if (counts[i] <= 0) continue;
        if (displs[i] < previousEnd) found.push_back(i);
        previousEnd = endOf(counts, displs, i);
    }
    return found;
}

std::vector<int> MPO_DisplacementOverlapAnalysis::negativeDisplacements(int n, const int* counts, const int* displs) {
    std::vector<int> found;
    if (n <= 0 || !counts || !displs) return found;
    for (int i = 0; i < n; ++i)
        if (counts[i] > 0 && displs[i] < 0) found.push_back(i);
    return found;
}

}  // namespace MPO
