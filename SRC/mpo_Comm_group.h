// MPI_Comm_group: a communicator in place of input groups; its check and
// that of the variable for the group replace the family's.
#ifndef MPO_COMM_GROUP_H
#define MPO_COMM_GROUP_H

#include "MPO_Comm.h"
#include "MPO_Groupconstructor.h"

namespace MPO {

class MPO_Comm_group : public MPO_Call<MPO_Groupconstructor, MPO_CALL_ID_COMM_GROUP> {
public:
    MPO_Comm_group() : MPO_Call(MPO_Group(), MPO_Group(), nullptr, 0) {}
    MPO_Comm_group(MPO_Comm comm, MPI_Group* group) : MPO_Call(MPO_Group(), MPO_Group(), group, 0), comm(comm) {}

    int callNativeMPI() override;
    int checkPrerequisites() override;
    virtual int checkComm();

protected:
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.label("*group"); }

    MPO_Comm comm;
};

}  // namespace MPO

#endif
