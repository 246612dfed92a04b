// The displacement-overlap analysis of the vector collectives: block i of a
// buffer starts at displs[i] and holds counts[i] elements.  Pure functions
// over the application's arrays; the collective family turns what they find
// into messages.  An empty block (count 0 or below) touches no element and
// never overlaps anything.
#ifndef MPO_DISPLACEMENTOVERLAPANALYSIS_H
#define MPO_DISPLACEMENTOVERLAPANALYSIS_H

#include <cstddef>
#include <utility>
#include <vector>

namespace MPO {

class MPO_DisplacementOverlapAnalysis {
public:
    // The overlapping pairs of one layout: the pairs (i, j), i < j, of
    // non-empty blocks that share an element.
    struct Overlaps {
        // The first pairs in the order of a comparison of each block with
        // every later one (by i, then j), at most as many as asked for.
        std::vector<std::pair<int, int>> first;
        // How many pairs there are in all.
        long long total = 0;
    };

    // One erroneous layout of n blocks can hold n(n-1)/2 pairs, so they are
    // counted, not listed: each block's later partners are counted with two
    // Fenwick trees over the sorted block bounds, and only the first `limit`
    // pairs are looked for, block by block.  Time O(n log n + limit n),
    // memory O(n + limit), whatever the number of pairs.  When steps is
    // given it receives the number of elementary steps taken (for tests of
    // the growth).
    static Overlaps overlappingPairs(int n, const int* counts, const int* displs, size_t limit,
                                     long long* steps = nullptr);

    // Blocks that start before the end of the non-empty block just before
    // them (the first block is measured against 0), in index order.
    static std::vector<int> startsBeforePreviousEnd(int n, const int* counts, const int* displs);

    // Non-empty blocks with a negative displacement, in index order.
    static std::vector<int> negativeDisplacements(int n, const int* counts, const int* displs);
};

}  // namespace MPO

#endif
