/*
 * Checks MPI_Intercomm_create, records the use of its communicators, makes the real call and
 * registers the new intercommunicator if it succeeded. Which checks run depends on the process:
 * peer_comm and remote_leader are judged only where this rank is the local leader, the rest
 * everywhere. Most findings leave through reportCreate, which adds the histories of both
 * communicators. No finding stops the real call.
 */
#include "mpo_Intercomm_create.h"

#include "MPO_BlockingSpan.h"
#include "MPO_Pt2Pt.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"

namespace MPO {

int MPO_Intercomm_create::callNativeMPI() {
    checkPrerequisites2();
    our_comm_traces->findAndAddUsage(local_comm, getSourceLocation());
    // Away from the local leader MPI_COMM_NULL is a legal argument here, and it has no usage to
    // record.
    if (static_cast<MPI_Comm>(peer_comm) != MPI_COMM_NULL)
        our_comm_traces->findAndAddUsage(peer_comm, getSourceLocation());
    return followHandles([&] {
        // Runs inside followHandles, so that the handle is registered after the library has
        // written it.
        return realBlockingCall(PMPI_Intercomm_create, local_comm, local_leader, peer_comm, remote_leader, tag,
                                newintercomm);
    });
}

// The new intercommunicator depends on the local communicator only.
int MPO_Intercomm_create::followHandles(const RealFunction& real) {
    const int result = real();
    // Only a successful call leaves a valid handle in newintercomm, so a failed one registers
    // nothing and its code is passed on.
    if (result == MPI_SUCCESS) enterCreated(newintercomm, local_comm, getSourceLocation());
    return result;
}

// The MPI standard reads peer_comm and remote_leader at the local leader
// only; the other processes may pass anything there, MPI_COMM_NULL
// included.
int MPO_Intercomm_create::checkPrerequisites2() {
    checkIntracomm(local_comm, "local_comm");
    const bool leader = isLocalLeader();
    if (leader) checkIntracomm(peer_comm, "peer_comm");
    checkLeader(local_leader, local_comm, "Local_leader", ": Local_leader out of local_comm!");
    if (leader) {
        // The local leader reaches the remote group through peer_comm.
        if (static_cast<MPI_Comm>(peer_comm) == MPI_COMM_NULL && checks::gateOpen(MPO_MSG_TYPE_ERROR))
            reportCreate(ERR_LEADER_OUT_OF_COMM, ": Local_leader does not belong to peer_comm!");
        // Still runs after a null peer_comm was reported, so a negative remote_leader gets a
        // finding of its own.
        checkLeader(remote_leader, peer_comm, "Remote_leader", ": Remote_leader is out of peer_comm!");
    }
    checkTag(MSG_TAG);
    checks::checkPointer(*this, newintercomm, "newintercomm", {checks::commHistory(local_comm, "local_comm")});
    return 0;
}

bool MPO_Intercomm_create::isLocalLeader() const {
    // The rank can be asked only of a usable communicator. Without one the answer is false, and
    // the checks of peer_comm and remote_leader are skipped.
    if (!checks::commUsable(local_comm)) return false;
    int rank = -2;
    PMPI_Comm_rank(local_comm, &rank);
    return rank == local_leader;
}

// Both communicators are described whichever one is at fault, as a finding may concern how they
// fit together.
checks::Histories MPO_Intercomm_create::histories() const {
    return {checks::commHistory(local_comm, "local_comm"), checks::commHistory(peer_comm, "peer_comm")};
}

int MPO_Intercomm_create::reportCreate(TEPLAX_ERR_CODES code, const std::string& detail) const {
    return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, code, detail, histories());
}

int MPO_Intercomm_create::checkIntracomm(const MPO_Comm& c, const std::string& name) {
    // The histories are gathered only when judgeComm returns nonzero. The test for an
    // intercommunicator follows separately, because it has to ask the library and so needs a
    // usable handle.
    if (checks::judgeComm(c))
        checks::checkCommunicator(*this, c, checks::kCommCanonical, histories(), "Argument " + name);
    if (!checks::commUsable(c) || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    int flag = 0;
    PMPI_Comm_test_inter(c, &flag);
    if (!flag) return 0;
    return reportCreate(ERR_COMM_IS_INTERCOMM,
                        "Argument " + name + ": Communicator is inter-communicator, but should be intra-communicator!");
}

// A leader's rank in c: not MPI_ANY_SOURCE, not negative, and inside c,
// whose size is asked only of a usable one.
int MPO_Intercomm_create::checkLeader(int leader, const MPO_Comm& c, const std::string& name, const char* outside) {
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    // Comes before the sign test: MPI_ANY_SOURCE is a negative constant in common implementations
    // and would otherwise be reported as just a negative rank.
    if (leader == MPI_ANY_SOURCE)
        return reportCreate(ERR_LEADER_ANY_SOURCE, ": " + name + " is MPI_ANY_SOURCE! Not allowed in this call.");
    if (leader < 0) return reportCreate(ERR_LEADER_NEGATIVE, ": " + name + " less than 0 !");
    if (!checks::commUsable(c)) return 0;
    int size = -1;
    PMPI_Comm_size(c, &size);
    // Ranks run from 0 to size - 1: with 4 processes in c, leader 3 passes and leader 4 is
    // reported with the caller's text.
    return leader < size ? 0 : reportCreate(ERR_LEADER_OUT_OF_COMM, outside);
}

// The tag names the messages between the two leaders: MPI_ANY_TAG names
// none.
int MPO_Intercomm_create::checkTag(const std::string& name) {
    // Built on the first call and shared by all later ones, so the texts hold nothing of a single
    // call; the tag and its name are passed separately.
    static const pt2pt::TagTexts texts = {true, " less than 0!", " is larger than allowed!",
                                          " greater than 32767 ! MPI only guarantees tags up to this.",
                                          "THIS implementation allows tags up to ",
                                          " is MPI_ANY_TAG which is not allowed in this call!"};
    // pt2pt::checkTag judges the tag and hands its text to this callback, which appends both
    // histories before reporting. They have to be printed first, since the report takes the
    // finished text.
    return pt2pt::checkTag(*this, tag, name, texts, [this](MPO_MSG_TYPE type, TEPLAX_ERR_CODES code,
                                                              std::stringstream& text) {
        for (const checks::History& h : histories()) h.print(text);
        return checks::report(*this, type, code, text);
    });
}

}  // namespace MPO
