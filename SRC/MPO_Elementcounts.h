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
    ~MPO_Elementcounts() override {}

    int checkPrerequisites() override;
    virtual int checkDatatype();
    virtual int checkCountUndefined();

protected:
    checks::Histories histories() const { return {checks::datatypeHistory(datatype, "datatype")}; }
    // The checks, the usage record and, unless a pointer is null (which the
    // library would follow), the real call; the count is judged only when
    // the call succeeded.
    int checkAndCall(int (*real)(const MPI_Status*, MPI_Datatype, int*));

    const MPI_Status* status;
    MPO_Datatype datatype;
    int* count;
};

}  // namespace MPO

#endif
