// MPI_Intercomm_create: its own checks in place of the family's, of both
// communicators, both leaders and the tag; the new intercommunicator enters
// the registry.
#ifndef MPO_INTERCOMM_CREATE_H
#define MPO_INTERCOMM_CREATE_H

#include "MPO_Intercommunicators.h"

namespace MPO {

class MPO_Intercomm_create : public MPO_Call<MPO_Intercommunicators, MPO_CALL_ID_INTERCOMM_CREATE> {
public:
    MPO_Intercomm_create() {}
    MPO_Intercomm_create(MPO_Comm local_comm, int local_leader, MPO_Comm peer_comm, int remote_leader, int tag,
                         MPI_Comm* newintercomm)
        : local_comm(local_comm), local_leader(local_leader), peer_comm(peer_comm), remote_leader(remote_leader),
          tag(tag), newintercomm(newintercomm) {}

    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    int checkPrerequisites2();

protected:
    void fields(FieldVisitor& f) override {
        f.wire("local_comm", local_comm); f.wire("local_leader", local_leader); f.wire("peer_comm", peer_comm);
        f.wire("remote_leader", remote_leader); f.wire("tag", tag); f.label("*newintercomm");
    }

    MPO_Comm local_comm;
    int local_leader = -2;
    MPO_Comm peer_comm;
    int remote_leader = -2;
    int tag = -1;
    MPI_Comm* newintercomm = nullptr;

private:
    // A communicator of the call, named name: valid, and no intercommunicator.
    int checkIntracomm(const MPO_Comm& c, const std::string& name);
    int checkLeader(int leader, const MPO_Comm& c, const std::string& name, const char* outside);
    int checkTag(const std::string& name);
    // Whether this process is the local leader (its rank in local_comm is
    // local_leader), the one process where peer_comm and remote_leader are
    // significant.
    bool isLocalLeader() const;
    // Every finding is an error and lists the histories of both
    // communicators.
    checks::Histories histories() const;
    int reportCreate(TEPLAX_ERR_CODES code, const std::string& detail) const;
};

}  // namespace MPO

#endif
