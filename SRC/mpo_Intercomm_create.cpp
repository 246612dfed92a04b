#include "mpo_Intercomm_create.h"

#include "MPO_BlockingSpan.h"
#include "MPO_Checks.h"
#include "MPO_Pt2Pt.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Intercomm_create::MPO_Intercomm_create() : MPO_Intercommunicators(MPO_Comm()), local_leader(-2), remote_leader(-2), tag(-1), newintercomm(nullptr) {}

MPO_Intercomm_create::MPO_Intercomm_create(MPO_Comm local_comm, int local_leader, MPO_Comm peer_comm, int remote_leader, int tag, MPI_Comm* newintercomm) : MPO_Intercommunicators(MPO_Comm()), local_comm(local_comm), local_leader(local_leader), peer_comm(peer_comm), remote_leader(remote_leader), tag(tag), newintercomm(newintercomm) {}

std::ostream& MPO_Intercomm_create::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "local_comm = " << local_comm;
    os << ", local_leader = " << local_leader;
    os << ", peer_comm = " << peer_comm;
    os << ", remote_leader = " << remote_leader;
    os << ", tag = " << tag;
    os << ", *newintercomm";
    return endEcho(os);
}

std::ostream& MPO_Intercomm_create::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, local_comm);
    serial::writeInt(os, local_leader);
    serial::writeHandle(os, peer_comm);
    serial::writeInt(os, remote_leader);
    serial::writeInt(os, tag);
    return os;
}

std::istream& MPO_Intercomm_create::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, local_comm) && serial::readInt(is, local_leader) && serial::readHandle(is, peer_comm) && serial::readInt(is, remote_leader) && serial::readInt(is, tag);
    return finishRestore(is);
}

int MPO_Intercomm_create::callNativeMPI() {
    checkPrerequisites2();
    our_comm_traces->findAndAddUsage(local_comm, getSourceLocation());
    if (static_cast<MPI_Comm>(peer_comm) != MPI_COMM_NULL)
        our_comm_traces->findAndAddUsage(peer_comm, getSourceLocation());
    return followHandles(
        [&] { return realBlockingCall(PMPI_Intercomm_create, local_comm, local_leader, peer_comm, remote_leader, tag, newintercomm); });
}

// The new intercommunicator depends on the local communicator only.
int MPO_Intercomm_create::followHandles(const RealFunction& real) {
    const int result = real();
    if (result == MPI_SUCCESS) enterCreated(newintercomm, local_comm, getSourceLocation());
    return result;
}

// The MPI standard reads peer_comm and remote_leader at the local leader
// only; the other processes may pass anything there, MPI_COMM_NULL
// included.
int MPO_Intercomm_create::checkPrerequisites2() {
    checkComm(local_comm, "local_comm");
    checkCommIntracomm(local_comm, "local_comm");
    const bool leader = isLocalLeader();
    if (leader) {
        checkComm(peer_comm, "peer_comm");
        checkCommIntracomm(peer_comm, "peer_comm");
    }
    checkLeaderLocal();
    if (leader) checkLeaderRemote();
    checkTag(MSG_TAG);
    checks::checkPointer(*this, newintercomm, "newintercomm", {checks::commHistory(local_comm, "local_comm")});
    return 0;
}

bool MPO_Intercomm_create::isLocalLeader() const {
    if (!checks::commUsable(local_comm)) return false;
    int rank = -2;
    PMPI_Comm_rank(local_comm, &rank);
    return rank == local_leader;
}

int MPO_Intercomm_create::reportCreate(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, const std::string& detail) const {
    return checks::reportFinding(*this, type, code, detail,
                                 {checks::commHistory(local_comm, "local_comm"),
                                  checks::commHistory(peer_comm, "peer_comm")});
}

int MPO_Intercomm_create::checkComm(MPO_Comm c, std::string name) {
    if (!checks::judgeComm(c)) return 0;
    return checks::checkCommunicator(*this, c, checks::kCommCanonical,
                                     {checks::commHistory(local_comm, "local_comm"),
                                      checks::commHistory(peer_comm, "peer_comm")},
                                     "Argument " + name);
}

int MPO_Intercomm_create::checkCommIntracomm(MPO_Comm c, std::string name) {
    if (!checks::commUsable(c) || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    int flag = 0;
    PMPI_Comm_test_inter(c, &flag);
    if (!flag) return 0;
    return reportCreate(MPO_MSG_TYPE_ERROR, ERR_COMM_IS_INTERCOMM,
                        "Argument " + name + ": Communicator is inter-communicator, but should be intra-communicator!");
}

// The range test needs the size of local_comm, asked only of a usable one.
int MPO_Intercomm_create::checkLeaderLocal() {
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    if (local_leader == MPI_ANY_SOURCE)
        return reportCreate(MPO_MSG_TYPE_ERROR, ERR_LEADER_ANY_SOURCE,
                            ": Local_leader is MPI_ANY_SOURCE! Not allowed in this call.");
    if (local_leader < 0) return reportCreate(MPO_MSG_TYPE_ERROR, ERR_LEADER_NEGATIVE, ": Local_leader less than 0 !");
    if (!checks::commUsable(local_comm)) return 0;
    int size = 0, rank = -2;
    PMPI_Comm_size(local_comm, &size);
    PMPI_Comm_rank(local_comm, &rank);
    if (local_leader >= size)
        return reportCreate(MPO_MSG_TYPE_ERROR, ERR_LEADER_OUT_OF_COMM, ": Local_leader out of local_comm!");
    if (rank == local_leader && static_cast<MPI_Comm>(peer_comm) == MPI_COMM_NULL)
        return reportCreate(MPO_MSG_TYPE_ERROR, ERR_LEADER_OUT_OF_COMM, ": Local_leader does not belong to peer_comm!");
    return 0;
}

// Run at the local leader only; the range test needs the size of
// peer_comm, asked only of a usable one.
int MPO_Intercomm_create::checkLeaderRemote() {
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    if (remote_leader == MPI_ANY_SOURCE)
        return reportCreate(MPO_MSG_TYPE_ERROR, ERR_LEADER_ANY_SOURCE,
                            ": Remote_leader is MPI_ANY_SOURCE! Not allowed in this call.");
    if (remote_leader < 0)
        return reportCreate(MPO_MSG_TYPE_ERROR, ERR_LEADER_NEGATIVE, ": Remote_leader less than 0 !");
    if (!checks::commUsable(peer_comm)) return 0;
    int size = -1;
    PMPI_Comm_size(peer_comm, &size);
    if (remote_leader >= size)
        return reportCreate(MPO_MSG_TYPE_ERROR, ERR_LEADER_OUT_OF_COMM, ": Remote_leader is out of peer_comm!");
    return 0;
}

// The tag names the messages between the two leaders: MPI_ANY_TAG names
// none.
int MPO_Intercomm_create::checkTag(std::string name) {
    static const pt2pt::TagTexts texts = {true, " less than 0!", " is larger than allowed!",
                                          " greater than 32767 ! MPI only guarantees tags up to this.",
                                          "THIS implementation allows tags up to ",
                                          " is MPI_ANY_TAG which is not allowed in this call!"};
    return pt2pt::checkTag(*this, tag, name, texts, [this](MPO_MSG_TYPE type, TEPLAX_ERR_CODES code,
                                                              std::stringstream& text) {
        checks::commHistory(local_comm, "local_comm").print(text);
        checks::commHistory(peer_comm, "peer_comm").print(text);
        return checks::report(*this, type, code, text);
    });
}

}  // namespace MPO
