// MPI_Errhandler_free: judges the handle in the caller's variable and drops
// the reference it stands for before the real call.
#ifndef MPO_ERRHANDLER_FREE_H
#define MPO_ERRHANDLER_FREE_H

#include "MPO_Errhandlers.h"

namespace MPO {

class MPO_Errhandler_free : public MPO_Call<MPO_Errhandlers, MPO_CALL_ID_ERRHANDLER_FREE> {
public:
    MPO_Errhandler_free() {}
    MPO_Errhandler_free(MPI_Errhandler* errhandler) : errhandler(errhandler) {}

    int checkPrerequisites() override { return checkFreedErrhandler(); }
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkFreedErrhandler();

protected:
    void fields(FieldVisitor& f) override { f.label("*errhandler"); }

    MPI_Errhandler* errhandler = nullptr;
};

}  // namespace MPO

#endif
