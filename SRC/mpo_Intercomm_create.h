// MPI_Intercomm_create.
#ifndef MPO_INTERCOMM_CREATE_H
#define MPO_INTERCOMM_CREATE_H

#include "MPO_Intercommunicators.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"
#include "mpo-errcodes.h"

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
    int followHandles(const RealFunction& real) override;
    // Its own checks in place of the family's: both communicators, both
    // leaders and the tag.
    virtual int checkPrerequisites2();
    using MPO_Intercommunicators::checkComm;
    virtual int checkComm(MPO_Comm comm, std::string name);
    virtual int checkCommIntracomm(MPO_Comm comm, std::string name);
    virtual int checkTag(std::string name);
    virtual int checkLeaderLocal();
    virtual int checkLeaderRemote();

protected:
    // Whether this process is the local leader (its rank in local_comm is
    // local_leader), the one process where peer_comm and remote_leader are
    // significant.
    bool isLocalLeader() const;
    // Every finding lists the histories of both communicators.
    int reportCreate(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, const std::string& detail) const;

    MPO_Comm local_comm;
    int local_leader;
    MPO_Comm peer_comm;
    int remote_leader;
    int tag;
    MPI_Comm* newintercomm;
};

}  // namespace MPO

#endif
