// MPI_Errhandler_set: on MPI_COMM_WORLD it reaches the real world too; the
// communicator's reference moves from its old handler to the new one.
#ifndef MPO_ERRHANDLER_SET_H
#define MPO_ERRHANDLER_SET_H

#include "MPO_Errhandlers.h"
#include "MPO_Comm.h"

namespace MPO {

class MPO_Errhandler_set : public MPO_Call<MPO_Errhandlers, MPO_CALL_ID_ERRHANDLER_SET> {
public:
    MPO_Errhandler_set() {}
    MPO_Errhandler_set(MPO_Comm comm, MPI_Errhandler errhandler) : comm(comm), errhandler(errhandler) {}

    int checkPrerequisites() override {
        checkComm();
        checkErrhandler();
        return 0;
    }
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkComm() { return checkCommOf(comm, false); }
    virtual int checkErrhandler();

protected:
    // The handler is not on the wire: the server echoes the null handle.
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.shown("errhandler", errhandler); }

    MPO_Comm comm;
    MPI_Errhandler errhandler = MPI_ERRHANDLER_NULL;
};

}  // namespace MPO

#endif
