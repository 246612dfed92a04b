// MPI_Comm_remote_group: the remote group enters the group registry.
#ifndef MPO_COMM_REMOTE_GROUP_H
#define MPO_COMM_REMOTE_GROUP_H

#include "MPO_Intercommunicators.h"

namespace MPO {

// The input is an intercommunicator, so the checks come from that family; only the registration is
// borrowed from the group constructors.
class MPO_Comm_remote_group : public MPO_Call<MPO_Intercommunicators, MPO_CALL_ID_COMM_REMOTE_GROUP> {
public:
    MPO_Comm_remote_group() {}
    MPO_Comm_remote_group(MPO_Comm comm, MPI_Group* group) : MPO_Call(comm), group(group) {}

    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;

protected:
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.label("*group"); }

    // The caller's variable for a new group, which the application has to free.
    MPI_Group* group = nullptr;
};

}  // namespace MPO

#endif
