// MPI_Op_create: not checked; a created operator enters the registry.
#ifndef MPO_OP_CREATE_H
#define MPO_OP_CREATE_H

#include "MPO_Callobject.h"

namespace MPO {

// The op pointer is the one argument looked at; function and commute go to MPI as they are.
class MPO_Op_create : public MPO_Call<MPO_Callobject, MPO_CALL_ID_OP_CREATE> {
public:
    // commute starts at -1 to differ from the usual flags 0 and 1.
    MPO_Op_create() : function(nullptr), commute(-1), op(nullptr) {}
    MPO_Op_create(MPI_User_function* function, int commute, MPI_Op* op)
        : function(function), commute(commute), op(op) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    // A virtual step that followHandles runs after a successful creation; it does nothing for a
    // null op and returns 0.
    virtual int insertOp();

protected:
    void fields(FieldVisitor& f) override { f.label("*function"); f.wire("commute", commute); f.label("*op"); }

    MPI_User_function* function;
    int commute;
    MPI_Op* op;
};

}  // namespace MPO

#endif
