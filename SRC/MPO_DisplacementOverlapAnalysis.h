// The displacement-overlap analysis of the vector collectives: block i of a
// buffer starts at displs[i] and holds counts[i] elements.  Pure functions
// over the application's arrays; the collective family turns what they find
// into messages.  An empty block (count 0 or below) touches no element and
// never overlaps anything.
#ifndef MPO_DISPLACEMENTOVERLAPANALYSIS_H
#define MPO_DISPLACEMENTOVERLAPANALYSIS_H

#include <utility>
#include <vector>

namespace MPO {

class MPO_DisplacementOverlapAnalysis {
public:
    // Every pair (i, j), i < j, of non-empty blocks that share an element,
    // ordered by i and then j: the order of a comparison of each block with
    // every later one.  Found by sorting the blocks and sweeping, in
    // O(n log n + k) for k pairs.  When steps is given it receives the
    // number of elementary steps taken (for tests of the growth).
    static std::vector<std::pair<int, int>> overlappingPairs(int n, const int* counts, const int* displs,
                                                             long long* steps = nullptr);

    // Blocks that start before the end of the non-empty block just before
    // them (the first block is measured against 0), in index order.
    static std::vector<int> startsBeforePreviousEnd(int n, const int* counts, const int* displs);

    // Non-empty blocks with a negative displacement, in index order.
    static std::vector<int> negativeDisplacements(int n, const int* counts, const int* displs);
};

}  // namespace MPO

#endif
