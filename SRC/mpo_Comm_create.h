// MPI_Comm_create.
#ifndef MPO_COMM_CREATE_H
#define MPO_COMM_CREATE_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"
#include "MPO_Group.h"

namespace MPO {

class MPO_Comm_create : public MPO_Call<MPO_Communicatorhandler, MPO_CALL_ID_COMM_CREATE> {
public:
    MPO_Comm_create() : MPO_Call(MPO_Comm()), newcomm(nullptr) {}
    MPO_Comm_create(MPO_Comm comm, MPO_Group group, MPI_Comm* newcomm)
        : MPO_Call(comm), group(group), newcomm(newcomm) {}

    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    // Returns 1 with or without a finding, so the result does not tell whether the group passed.
    virtual int checkGroup();

protected:
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.wire("group", group); f.label("*newcomm"); }

    MPO_Group group;
    // The caller's variable for the new handle; the library writes MPI_COMM_NULL there in
    // processes of comm that are not in the group.
    MPI_Comm* newcomm;
};

}  // namespace MPO

#endif
