// MPI_Group_translate_ranks: each entry of ranks1 is judged against the
// size of group1.
#ifndef MPO_GROUP_TRANSLATE_RANKS_H
#define MPO_GROUP_TRANSLATE_RANKS_H

#include "MPO_Grouphandler.h"

namespace MPO {

class MPO_Group_translate_ranks : public MPO_Call<MPO_Grouphandler, MPO_CALL_ID_GROUP_TRANSLATE_RANKS> {
public:
    MPO_Group_translate_ranks() : n(-1), ranks1(nullptr), ranks2(nullptr) {}
    MPO_Group_translate_ranks(MPO_Group group1, int n, const int* ranks1, MPO_Group group2, int* ranks2)
        : MPO_Call(group1, group2, 2), n(n), ranks1(ranks1), ranks2(ranks2) {}

    int callNativeMPI() override;
    // Each entry of ranks1 against the size of group1.
    virtual int checkRankArray();

protected:
    void fields(FieldVisitor& f) override {
        f.wire("group1", group1); f.wire("n", n); f.label("*ranks1"); f.wire("group2", group2); f.label("*ranks2");
    }

    int n;
    const int* ranks1;
    int* ranks2;
};

}  // namespace MPO

#endif
