// The displacement-overlap analysis of the vector collectives: the sweep
// finds exactly the pairs, in exactly the order, of a comparison of every
// block with every later one, and its work grows with n log n + k.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "MPO_DisplacementOverlapAnalysis.h"

using MPO::MPO_DisplacementOverlapAnalysis;
using Pairs = std::vector<std::pair<int, int>>;

namespace {

// Block by block against every later one, as a reader of the messages
// expects them: by i, then by j.  Empty blocks touch nothing.
Pairs pairwise(const std::vector<int>& counts, const std::vector<int>& displs) {
    Pairs out;
    const int n = static_cast<int>(counts.size());
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (counts[i] <= 0 || counts[j] <= 0) continue;
            const long long ei = static_cast<long long>(displs[i]) + counts[i];
            const long long ej = static_cast<long long>(displs[j]) + counts[j];
            if (displs[j] < ei && displs[i] < ej) out.emplace_back(i, j);
        }
    return out;
}

Pairs sweep(const std::vector<int>& counts, const std::vector<int>& displs, long long* steps = nullptr) {
    return MPO_DisplacementOverlapAnalysis::overlappingPairs(static_cast<int>(counts.size()), counts.data(),
                                                             displs.data(), steps);
}

struct Case {
    const char* name;
    std::vector<int> counts, displs;
    Pairs expected;
};

}  // namespace

TEST(OverlapPairs, NamedCases) {
    const Case cases[] = {
        {"adjacent blocks", {10, 10}, {0, 10}, {}},
        {"overlap of two", {10, 10}, {0, 5}, {{0, 1}}},
        {"three mutually overlapping", {10, 10, 10}, {0, 1, 2}, {{0, 1}, {0, 2}, {1, 2}}},
        {"identical displacements", {4, 4}, {3, 3}, {{0, 1}}},
        {"identical, later index first in memory", {4, 4, 4}, {9, 3, 3}, {{1, 2}}},
        {"order by index, not by address", {5, 5, 5}, {20, 0, 22}, {{0, 2}}},
        {"empty block inside another", {10, 0}, {0, 5}, {}},
        {"empty block at start and end", {10, 0, 0}, {0, 0, 10}, {}},
        {"negative count", {10, -3}, {0, 5}, {}},
        {"nested block", {100, 1, 1}, {0, 50, 99}, {{0, 1}, {0, 2}}},
        {"negative displacements", {5, 5}, {-7, -3}, {{0, 1}}},
        {"sums beyond int", {10, 10}, {INT_MAX - 5, INT_MAX - 1}, {{0, 1}}},
        {"one block", {3}, {0}, {}},
        {"no blocks", {}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sweep(c.counts, c.displs), c.expected) << c.name;
        EXPECT_EQ(pairwise(c.counts, c.displs), c.expected) << c.name;
    }
}

TEST(OverlapPairs, NullArraysAndUnknownSizeFindNothing) {
    const int counts[] = {1, 1};
    EXPECT_TRUE(MPO_DisplacementOverlapAnalysis::overlappingPairs(2, nullptr, counts).empty());
    EXPECT_TRUE(MPO_DisplacementOverlapAnalysis::overlappingPairs(-1, counts, counts).empty());
}

// Random layouts with many coincidences: the sweep reports what the
// block-by-block comparison reports, in its order.
TEST(OverlapPairs, AgreesWithPairwiseComparison) {
    std::mt19937 rng(12345);
    for (int round = 0; round < 2000; ++round) {
        const int n = static_cast<int>(rng() % 40);
        const int span = 1 + static_cast<int>(rng() % 60);
        std::vector<int> counts(n), displs(n);
        for (int i = 0; i < n; ++i) {
            counts[i] = static_cast<int>(rng() % 12) - 2;
            displs[i] = static_cast<int>(rng() % span) - 5;
        }
        ASSERT_EQ(sweep(counts, displs), pairwise(counts, displs)) << "round " << round;
    }
}

// 10^5 blocks: a block-by-block comparison would make 5 * 10^9 of them.
TEST(OverlapPairs, LargeInputsTakeWorkInNLogNPlusK) {
    const int n = 100000;
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(7));

    // Disjoint blocks in shuffled places: nothing found.
    std::vector<int> counts(n, 4), displs(n);
    for (int i = 0; i < n; ++i) displs[i] = 4 * order[i];
    long long steps = 0;
    EXPECT_TRUE(sweep(counts, displs, &steps).empty());
    EXPECT_LE(steps, 3LL * n);

    // Each block overlaps its neighbours in memory: n - 1 pairs.
    std::vector<int> chained(n);
    for (int i = 0; i < n; ++i) chained[i] = 3 * order[i];
    const Pairs pairs = sweep(counts, chained, &steps);
    ASSERT_EQ(pairs.size(), size_t(n - 1));
    EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end()));
    for (const auto& p : pairs) EXPECT_EQ(std::abs(chained[p.first] - chained[p.second]), 3);
    EXPECT_LE(steps, 3LL * n + 3LL * static_cast<long long>(pairs.size()));
}

TEST(OverlapHoles, ComparesWithTheBlockJustBefore) {
    struct HolesCase {
        const char* name;
        std::vector<int> counts, displs, expected;
    };
    const HolesCase cases[] = {
        {"increasing, no overlap", {5, 5, 5}, {0, 5, 20}, {}},
        {"second before first", {5, 5}, {10, 0}, {1}},
        {"inside an earlier block only", {10, 1, 1}, {0, 2, 3}, {1}},
        {"negative first displacement", {2, 2}, {-1, 5}, {0}},
        {"empty block is skipped", {10, 0, 5}, {0, 3, 10}, {}},
        {"empty block does not end anything", {10, 0, 5}, {0, 20, 5}, {2}},
    };
    for (const HolesCase& c : cases)
        EXPECT_EQ(MPO_DisplacementOverlapAnalysis::startsBeforePreviousEnd(static_cast<int>(c.counts.size()),
                                                                          c.counts.data(), c.displs.data()),
                  c.expected)
            << c.name;
}

TEST(OverlapNegative, NonEmptyBlocksWithNegativeDisplacement) {
    const std::vector<int> counts = {1, 1, 0, 3}, displs = {0, -1, -4, -2};
    EXPECT_EQ(MPO_DisplacementOverlapAnalysis::negativeDisplacements(4, counts.data(), displs.data()),
              (std::vector<int>{1, 3}));
}
