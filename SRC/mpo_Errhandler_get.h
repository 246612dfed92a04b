// MPI_Errhandler_get: the handle it returns is one more reference to the
// communicator's handler.
#ifndef MPO_ERRHANDLER_GET_H
#define MPO_ERRHANDLER_GET_H

#include "MPO_Errhandlers.h"
#include "MPO_Comm.h"

namespace MPO {

class MPO_Errhandler_get : public MPO_Call<MPO_Errhandlers, MPO_CALL_ID_ERRHANDLER_GET> {
public:
    MPO_Errhandler_get() {}
    MPO_Errhandler_get(MPO_Comm comm, MPI_Errhandler* errhandler) : comm(comm), errhandler(errhandler) {}

    int checkPrerequisites() override {
        checkComm();
        checkErrhandler();
        return 0;
    }
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkComm() { return checkCommOf(comm, true); }
    // The handler is only what the real call returns; a missing variable
    // for it is the one thing to judge, and it is never read.
    virtual int checkErrhandler() { return checkHandlerVariable(errhandler); }

protected:
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.label("*errhandler"); }

    MPO_Comm comm;
    MPI_Errhandler* errhandler = nullptr;
};

}  // namespace MPO

#endif
