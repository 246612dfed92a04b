// MPI_Abort: judges the communicator and, before the real abort, waits
// until the server has written every finding.
#ifndef MPO_ABORT_H
#define MPO_ABORT_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"

namespace MPO {

class MPO_Abort : public MPO_Call<MPO_Callobject, MPO_CALL_ID_ABORT> {
public:
    MPO_Abort() {}
    MPO_Abort(MPO_Comm comm, int errorcode) : comm(comm), errorcode(errorcode) {}

    int checkPrerequisites() override {
        checkComm();
        checkCommWorld();
        return 0;
    }
    int callNativeMPI() override;
    virtual int checkComm();
    virtual int checkCommWorld();

protected:
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.wire("errorcode", errorcode); }

    MPO_Comm comm{MPI_COMM_WORLD};
    int errorcode = -1;
};

}  // namespace MPO

#endif
