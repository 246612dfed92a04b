#include "MPO_DisplacementOverlapAnalysis.h"

#include <algorithm>
#include <cstdint>

namespace MPO {

namespace {
// Sums in 64 bits: a displacement plus a count may leave the int range.
int64_t endOf(const int* counts, const int* displs, int i) { return int64_t(displs[i]) + int64_t(counts[i]); }

// Counts of values at positions 0 .. size-1; prefix sums in O(log size).
class Fenwick {
public:
    Fenwick(size_t size, long long& steps) : m_tree(size + 1, 0), m_steps(steps) {}
    void add(size_t position) {
        for (size_t i = position + 1; i < m_tree.size(); i += i & (~i + 1)) {
            ++m_tree[i];
            ++m_steps;
        }
    }
    // How many values lie at positions below `end`.
    long long below(size_t end) const {
        long long sum = 0;
        for (size_t i = end; i > 0; i -= i & (~i + 1)) {
            sum += m_tree[i];
            ++m_steps;
        }
        return sum;
    }

private:
    std::vector<int> m_tree;
    long long& m_steps;
};
}  // namespace

MPO_DisplacementOverlapAnalysis::Overlaps MPO_DisplacementOverlapAnalysis::overlappingPairs(int n, const int* counts,
                                                                                           const int* displs,
                                                                                           size_t limit,
                                                                                           long long* steps) {
    Overlaps found;
    long long work = 0;
    if (n <= 0 || !counts || !displs) {
        if (steps) *steps = work;
        return found;
    }
    const size_t blocks = static_cast<size_t>(n);

    // Every bound of a non-empty block, sorted, so that a bound becomes its
    // place in that order.
    std::vector<int64_t> bounds;
    bounds.reserve(2 * blocks);
    for (int i = 0; i < n; ++i)
        if (counts[i] > 0) {
            bounds.push_back(displs[i]);
            bounds.push_back(endOf(counts, displs, i));
        }
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    work += static_cast<long long>(bounds.size());
    auto place = [&bounds](int64_t value) {
        return static_cast<size_t>(std::lower_bound(bounds.begin(), bounds.end(), value) - bounds.begin());
    };

    // Block i overlaps a later block j when j starts before i ends and j
    // ends after i starts.  Of the later blocks that start before i ends,
    // those that end at or before i's start are exactly the ones that do
    // not overlap it (they start before it too), so i's later partners are
    // the difference of two counts.
    std::vector<long long> later(blocks, 0);
    Fenwick starts(bounds.size(), work), ends(bounds.size(), work);
    for (int i = n - 1; i >= 0; --i) {
        if (counts[i] <= 0) continue;
        const size_t start = place(displs[i]), end = place(endOf(counts, displs, i));
        later[static_cast<size_t>(i)] = starts.below(end) - ends.below(start + 1);
        found.total += later[static_cast<size_t>(i)];
        starts.add(start);
        ends.add(end);
    }

    // The first pairs, block by block: every block searched yields a pair.
    for (int i = 0; i + 1 < n && found.first.size() < limit; ++i) {
        long long left = later[static_cast<size_t>(i)];
        for (int j = i + 1; j < n && left > 0 && found.first.size() < limit; ++j) {
            ++work;
            if (counts[j] <= 0) continue;
            if (displs[j] < endOf(counts, displs, i) && displs[i] < endOf(counts, displs, j)) {
                found.first.emplace_back(i, j);
                --left;
            }
        }
    }
    if (steps) *steps = work;
    return found;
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
