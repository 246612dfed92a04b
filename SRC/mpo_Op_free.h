// MPI_Op_free: the operator must be a registered user-defined one; it leaves
// the registry after the real call.
#ifndef MPO_OP_FREE_H
#define MPO_OP_FREE_H

#include "MPO_Callobject.h"

namespace MPO {

class MPO_Op_free : public MPO_Call<MPO_Callobject, MPO_CALL_ID_OP_FREE> {
public:
    MPO_Op_free() : op(nullptr) {}
    MPO_Op_free(MPI_Op* op) : op(op) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkOp();

protected:
    void fields(FieldVisitor& f) override { f.label("*op"); }

    MPI_Op* op;
};

}  // namespace MPO

#endif
