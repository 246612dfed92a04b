// Family base of MPI_Get_count and MPI_Get_elements: the datatype and the
// two pointers are judged before the call, the count it returns after a
// successful one.
#ifndef MPO_ELEMENTCOUNTS_H
#define MPO_ELEMENTCOUNTS_H

#include "MPO_Callobject.h"
#include "MPO_Checks.h"
#include "MPO_Datatype.h"

namespace MPO {

class MPO_Elementcounts : public MPO_Callobject {
public:
    MPO_Elementcounts() : status(nullptr), count(nullptr) {}
    MPO_Elementcounts(const MPI_Status* status, MPO_Datatype datatype, int* count)
        : status(status), datatype(datatype), count(count) {}

    int checkPrerequisites() override;
    virtual int checkDatatype();
    virtual int checkCountUndefined();

protected:
    void fields(FieldVisitor& f) override { f.label("*status"); f.wire("datatype", datatype); f.label("*count"); }

    checks::Histories histories() const { return {checks::datatypeHistory(datatype, "datatype")}; }
    // The checks, the usage record and, unless a pointer is null (which the
    // library would follow), the real call; the count is judged only when
    // the call succeeded.
    int checkAndCall(int (*real)(const MPI_Status*, MPI_Datatype, int*));

    const MPI_Status* status;
    MPO_Datatype datatype;
    int* count;
};

// MPI_Get_count and MPI_Get_elements: one call each, alike but for the
// real function.
template <MPO_CALL_ID Id, int (*Real)(const MPI_Status*, MPI_Datatype, int*)>
class MPO_ElementCount : public MPO_Call<MPO_Elementcounts, Id> {
public:
    MPO_ElementCount() {}
    MPO_ElementCount(const MPI_Status* status, MPO_Datatype datatype, int* count)
        : MPO_Call<MPO_Elementcounts, Id>(status, datatype, count) {}

    int callNativeMPI() override { return this->checkAndCall(Real); }
};

}  // namespace MPO

#endif
