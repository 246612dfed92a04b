// MPI_Intercomm_create.
#ifndef MPO_INTERCOMM_CREATE_H
#define MPO_INTERCOMM_CREATE_H

#include "MPO_Intercommunicators.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Intercomm_create : public MPO_Intercommunicators {
public:
    MPO_Intercomm_create();
    MPO_Intercomm_create(MPO_Comm local_comm, int local_leader, MPO_Comm peer_comm, int remote_leader, int tag, MPI_Comm* newintercomm);
    ~MPO_Intercomm_create() override {}

    int getId() const override { return MPO_CALL_ID_INTERCOMM_CREATE; }
    std::string getCallname() const override { return callname("MPI_Intercomm_create"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    MPO_Comm local_comm;
    int local_leader;
    MPO_Comm peer_comm;
    int remote_leader;
    int tag;
    MPI_Comm* newintercomm;
};

}  // namespace MPO

#endif
