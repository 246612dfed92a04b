// Family base of the error-handler and error-code calls.
#ifndef MPO_ERRHANDLERS_H
#define MPO_ERRHANDLERS_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Errhandlers : public MPO_Callobject {
public:
    MPO_Errhandlers() {}
    ~MPO_Errhandlers() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }

    // The registry's records, shared with the calls that pass through: a new
    // handler enters with use count 0 and freed mark 0 (an entry it has
    // already is kept) and its creation at where; setting a registered
    // handler on a communicator raises its use count.
    static void enterCreated(const MPI_Errhandler* errhandler, const MPO_SourceLocation& where);
    static void countUse(MPI_Errhandler errhandler);
};

}  // namespace MPO

#endif
