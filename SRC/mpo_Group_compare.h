// MPI_Group_compare.
#ifndef MPO_GROUP_COMPARE_H
#define MPO_GROUP_COMPARE_H

#include "MPO_Grouphandler.h"

namespace MPO {

class MPO_Group_compare : public MPO_Call<MPO_Grouphandler, MPO_CALL_ID_GROUP_COMPARE> {
public:
    MPO_Group_compare() : result(nullptr) {}
    // The base takes both handles and a 2, which matches the two groups this call names; result is
    // kept here for the real call.
    MPO_Group_compare(MPO_Group group1, MPO_Group group2, int* result) : MPO_Call(group1, group2, 2), result(result) {}

    int callNativeMPI() override;

protected:
    // The groups travel as values, the result pointer as a name only.
    void fields(FieldVisitor& f) override { f.wire("group1", group1); f.wire("group2", group2); f.label("*result"); }

    int* result;
};

}  // namespace MPO

#endif
