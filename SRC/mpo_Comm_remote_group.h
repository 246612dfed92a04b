// MPI_Comm_remote_group.
#ifndef MPO_COMM_REMOTE_GROUP_H
#define MPO_COMM_REMOTE_GROUP_H

#include "MPO_Intercommunicators.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Comm_remote_group : public MPO_Intercommunicators {
public:
    MPO_Comm_remote_group();
    MPO_Comm_remote_group(MPO_Comm comm, MPI_Group* group);
    ~MPO_Comm_remote_group() override {}

    int getId() const override { return MPO_CALL_ID_COMM_REMOTE_GROUP; }
    std::string getCallname() const override { return callname("MPI_Comm_remote_group"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;

protected:
    MPI_Group* group;
};

}  // namespace MPO

#endif
