// MPI_Attr_delete.
#ifndef MPO_ATTR_DELETE_H
#define MPO_ATTR_DELETE_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"

namespace MPO {

// Keeps the arguments of one call as members, so that the check, the usage record, the real call
// and the field list work on the same values.
class MPO_Attr_delete : public MPO_Call<MPO_Callobject, MPO_CALL_ID_ATTR_DELETE> {
public:
    MPO_Attr_delete() : keyval(-1) {}
    MPO_Attr_delete(MPO_Comm comm, int keyval) : comm(comm), keyval(keyval) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkComm();

protected:
    // Both arguments are plain values, so both are wired.
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.wire("keyval", keyval); }

    MPO_Comm comm;
    int keyval;
};

}  // namespace MPO

#endif
