// The displacement-overlap analysis of the vector collectives: the first
// pairs it lists are exactly those, in exactly the order, of a comparison of
// every block with every later one; it counts all the others; and its work
// grows with n log n, not with the number of pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "MPO_DisplacementOverlapAnalysis.h"

using MPO::MPO_DisplacementOverlapAnalysis;
using Pairs = std::vector<std::pair<int, int>>;

namespace {

const size_t kAll = SIZE_MAX;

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

MPO_DisplacementOverlapAnalysis::Overlaps analyse(const std::vector<int>& counts, const std::vector<int>& displs,
                                                  size_t limit = kAll, long long* steps = nullptr) {
    return MPO_DisplacementOverlapAnalysis::overlappingPairs(static_cast<int>(counts.size()), counts.data(),
                                                             displs.data(), limit, steps);
}

// The work the analysis may take for n blocks and `limit` listed pairs:
// four tree operations per block, a scan of the later blocks per listed
// pair, and the sorted bounds.
long long allowedSteps(int n, size_t limit) {
    const long long depth = static_cast<long long>(std::ceil(std::log2(2.0 * n + 1))) + 1;
    return static_cast<long long>(n) * (4 * depth + 2) + static_cast<long long>(std::min<size_t>(limit, n)) * n;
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
        const auto found = analyse(c.counts, c.displs);
        EXPECT_EQ(found.first, c.expected) << c.name;
        EXPECT_EQ(found.total, static_cast<long long>(c.expected.size())) << c.name;
        EXPECT_EQ(pairwise(c.counts, c.displs), c.expected) << c.name;
    }
}

TEST(OverlapPairs, NullArraysAndUnknownSizeFindNothing) {
    const int counts[] = {1, 1};
    const auto none = MPO_DisplacementOverlapAnalysis::overlappingPairs(2, nullptr, counts, kAll);
    EXPECT_TRUE(none.first.empty());
    EXPECT_EQ(none.total, 0);
    EXPECT_EQ(MPO_DisplacementOverlapAnalysis::overlappingPairs(-1, counts, counts, kAll).total, 0);
}

// Random layouts with many coincidences, listed in full and cut short: the
// listed pairs are the first ones of the block-by-block comparison, and the
// count is the number it finds.
TEST(OverlapPairs, AgreesWithPairwiseComparison) {
    std::mt19937 rng(12345);
    const size_t limits[] = {0, 1, 3, 10, kAll};
    for (int round = 0; round < 2000; ++round) {
        const int n = static_cast<int>(rng() % 40);
        const int span = 1 + static_cast<int>(rng() % 60);
        std::vector<int> counts(n), displs(n);
        for (int i = 0; i < n; ++i) {
            counts[i] = static_cast<int>(rng() % 12) - 2;
            displs[i] = static_cast<int>(rng() % span) - 5;
        }
        const Pairs all = pairwise(counts, displs);
        for (size_t limit : limits) {
            const auto found = analyse(counts, displs, limit);
            const Pairs head(all.begin(), all.begin() + static_cast<long>(std::min(limit, all.size())));
            ASSERT_EQ(found.first, head) << "round " << round << ", limit " << limit;
            ASSERT_EQ(found.total, static_cast<long long>(all.size())) << "round " << round;
        }
    }
}

// 10^5 blocks: a block-by-block comparison would make 5 * 10^9 of them, and
// a list of every pair of equal blocks would take some 80 GB.
TEST(OverlapPairs, LargeInputsTakeWorkInNLogNWhateverThePairs) {
    const int n = 100000;
    const size_t limit = 10;
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    std::vector<int> counts(n, 4);

    // Disjoint blocks in shuffled places: nothing found.
    std::vector<int> displs(n);
    for (int i = 0; i < n; ++i) displs[i] = 4 * order[i];
    long long steps = 0;
    auto found = analyse(counts, displs, limit, &steps);
    EXPECT_TRUE(found.first.empty());
    EXPECT_EQ(found.total, 0);
    EXPECT_LE(steps, allowedSteps(n, limit));

    // Each block overlaps its neighbours in memory: n - 1 pairs.
    for (int i = 0; i < n; ++i) displs[i] = 3 * order[i];
    found = analyse(counts, displs, limit, &steps);
    EXPECT_EQ(found.total, n - 1);
    ASSERT_EQ(found.first.size(), limit);
    EXPECT_TRUE(std::is_sorted(found.first.begin(), found.first.end()));
    for (const auto& p : found.first) EXPECT_EQ(std::abs(displs[p.first] - displs[p.second]), 3);
    EXPECT_LE(steps, allowedSteps(n, limit));

    // All blocks alike: every pair overlaps.
    std::fill(displs.begin(), displs.end(), 8);
    found = analyse(counts, displs, limit, &steps);
    EXPECT_EQ(found.total, static_cast<long long>(n) * (n - 1) / 2);
    Pairs head;
    for (int j = 1; j <= static_cast<int>(limit); ++j) head.emplace_back(0, j);
    EXPECT_EQ(found.first, head);
    EXPECT_LE(steps, allowedSteps(n, limit));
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
