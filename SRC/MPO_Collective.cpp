/*
 * Checks the arguments of collective MPI calls and reports what it finds together with the
 * histories of the handles involved. The base class holds the tests that depend on the
 * communicator: root, counts, in-place buffers, datatypes, operations and displacements. The
 * exchange and reduction classes add their own argument lists and usage records on top of it. A
 * check typically judges a value, builds a detail text and hands both to the shared reporting
 * functions, so a finding by itself does not stop the sequence of checks. Queries go to the
 * library through PMPI entry points, and only for handles considered usable. Whether the
 * communicator is an intercommunicator is asked once and kept, because it decides array lengths
 * and the meaning of the root.
 */
#include "MPO_Collective.h"

#include <algorithm>
#include <initializer_list>
#include <sstream>

#include "MPO_DisplacementOverlapAnalysis.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"

namespace MPO {

using checks::reportFinding;

// The leading true selects the pairwise analysis, which reports errors because two blocks received
// into the same place overwrite each other. The label, code and closing text serve only datatypes
// with holes, where a note is the strongest finding.
const MPO_Collective::DisplacementTexts MPO_Collective::kGatherDisplacements = {
    true, "displs", "NOTE: ", NOTE_DISPLACEMENT_OVERRIDES_DATA, "] overrides data / holes from other nodes!"};
const MPO_Collective::DisplacementTexts MPO_Collective::kAlltoallDisplacements = {
    true, "rdispls", "REMARK: ", NOTE_DISPLACEMENT_READS_OVERLAP, "] reads data/ holes read from other nodes!"};
// With false, a datatype without holes gets no pairwise analysis, only notes on the indices that
// negativeDisplacements returns. The closing text starts with "]" because analyseDisplacements
// prints "displs[" and the index directly before it.
const MPO_Collective::DisplacementTexts MPO_Collective::kScatterDisplacements = {
    false, "displs", "REMARK: ", NOTE_DISPLACEMENT_READS_OVERLAP, "] reads data/ holes read from other nodes!"};

namespace {
// One erroneous layout can overlap every block with every other: past this
// many pairs per call and process the rest are only counted.
const size_t kOverlapPairsReported = 10;

// The subject starts with a colon because it follows the call name in the message; datatypeDetails
// appends the words, giving for example ": Sendtype is not valid!".
const char* subjectOf(KIND_OF_COUNT kind) {
    switch (kind) {
        case KIND_OF_COUNT_PLAIN:
            return ": Datatype";
        case KIND_OF_COUNT_SEND:
            return ": Sendtype";
        case KIND_OF_COUNT_RECV:
            return ": Recvtype";
        default:
            return "";
    }
}
}  // namespace

MPO_Collective::MPO_Collective() {}

MPO_Collective::MPO_Collective(MPO_Comm comm)
    : comm(comm) {}

// The result of the communicator check is dropped on purpose of the interface: 0 comes back even
// after a finding, which has by then been reported.
int MPO_Collective::checkPrerequisites() {
    checkComm();
    return 0;
}

void MPO_Collective::recordUsage() { MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation()); }

checks::Histories MPO_Collective::commHistories() const { return {checks::commHistory(comm, "comm")}; }

// The preset is the answer for a communicator the library may not be asked about, so callers can
// choose a value that their later comparisons recognise.
int MPO_Collective::commSize(int preset) const {
    int size = preset;
    if (checks::commUsable(comm)) PMPI_Comm_size(comm, &size);
    return size;
}

int MPO_Collective::commRank(int preset) const {
    int rank = preset;
    if (checks::commUsable(comm)) PMPI_Comm_rank(comm, &rank);
    return rank;
}

int MPO_Collective::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommCanonical, commHistories());
}

// Returns the code sent, or 0 when the buffer is an ordinary one or MPI_IN_PLACE is allowed here.
// The order of the cases matters: an intercommunicator forbids MPI_IN_PLACE under every rule and
// even for an argument that is not significant on this process, so it is tested first.
int MPO_Collective::checkInPlace(const void* buffer, const char* name, InPlace rule, bool significant, bool atRoot) {
    if (!inPlace(buffer)) return 0;
    const char* why;
    if (commIsInter()) {
        // Set before the gate is consulted, so the call is marked as refused even when DEBUG_MODE
        // or a Silence suppresses the message.
        refused = true;
        why = ", which is not allowed on an intercommunicator!";
    } else if (!significant) {
        return 0;
    } else if (rule == InPlace::Never) {
        why = ", which is not allowed for this argument!";
    } else if (rule == InPlace::AtRoot && !atRoot) {
        why = ", which is allowed at the root only!";
    } else {
        return 0;
    }
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    return reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_IN_PLACE_NOT_ALLOWED,
                         std::string(": ") + name + " is MPI_IN_PLACE" + why, commHistories());
}

int MPO_Collective::checkArrayGiven(const int* array, const char* name) {
    // Leaving early for a given array spares the usual case the communicator query in peerCount.
    // The length matters only for a null array, which is acceptable when no entry would be read.
    if (array) return 0;
    return checks::checkArray(*this, array, peerCount(), name, commHistories());
}

// A negative count is an error and zero only a warning, so at DEBUG_MODE 0 a count of -1 is
// reported while a count of 0 passes silently.
int MPO_Collective::checkCount(int count, std::string name) {
    std::ostringstream detail;
    if (count < 0) {
        if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
        detail << ": " << name << " = " << count << " less than 0 !";
        return reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_COUNT_NEGATIVE, detail.str(), commHistories());
    }
    if (count == 0) {
        if (!checks::gateOpen(MPO_MSG_TYPE_WARNING)) return 0;
        detail << ": " << name << "= 0!";
        return reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_COUNT_ZERO, detail.str(), commHistories());
    }
    return 0;
}

// The array has one entry per peer: with 2 local and 3 remote processes on an intercommunicator, 3
// entries are read.
int MPO_Collective::checkCountArray(const int* counts, std::string name) {
    return checkCountArrayOf(counts, name, peerCount());
}

// Reports each offending entry separately and returns the code of the last finding. For {4, -1, 0}
// with warnings enabled, entries 1 and 2 are both reported and the warning code is returned. A
// null array yields 0 here, since checkArrayGiven deals with it.
int MPO_Collective::checkCountArrayOf(const int* counts, const std::string& name, int length) {
    int result = 0;
    if (!counts) return result;
    int rank = -2;  // asked once, for the first finding
    for (int i = 0; i < length; ++i) {
        const int entry = counts[i];
        const bool negative = entry < 0 && checks::gateOpen(MPO_MSG_TYPE_ERROR);
        const bool zero = entry == 0 && checks::gateOpen(MPO_MSG_TYPE_WARNING);
        // Also skips a bad entry whose gate is closed, so no text is built and the rank is not
        // asked for it.
        if (!negative && !zero) continue;
        if (rank == -2) rank = commRank();
        std::ostringstream detail;
        detail << ": On rank " << rank << ": " << name << "[" << i << "]";
        if (negative) {
            detail << " = " << entry << " less than 0 !";
            result = reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_COUNT_NEGATIVE, detail.str(), commHistories());
        } else {
            detail << "= 0!";
            result = reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_COUNT_ZERO, detail.str(), commHistories());
        }
    }
    return result;
}

int MPO_Collective::checkDatatypeSendRecv(int /*count*/, MPO_Datatype datatype, KIND_OF_COUNT countKind,
                                          KIND_OF_COLLECTIVE_CALL /*callKind*/) {
    // The defaults apply, so an uncommitted derived datatype and MPI_UB or MPI_LB count as errors.
    const checks::Verdict v = checks::judgeDatatypeFull(datatype);
    if (!v) return 0;
    return checks::reportDatatypeVerdict(*this, v, checks::datatypeDetails(subjectOf(countKind)), commHistories());
}

int MPO_Collective::checkReductionDatatype(int count, MPO_Datatype datatype, MPO_Op op,
                                           KIND_OF_COLLECTIVE_CALL callKind) {
    const MPI_Op raw = op;
    // MPI_MAXLOC and MPI_MINLOC work on value and index pairs. The pair kind of the current
    // interface language is therefore accepted here, before the general check can object to it;
    // every other datatype still goes through that check.
    if (raw == MPI_MAXLOC || raw == MPI_MINLOC) {
        auto it = MPO_Space::our_datatypes.find(datatype);
        const KIND_OF_DATATYPE pairKind =
            INTERFACE_MODE == 1 ? KIND_OF_DATATYPE_REDUCTION_FORTRAN : KIND_OF_DATATYPE_REDUCTION_C;
        if (it != MPO_Space::our_datatypes.end() && it->second == pairKind) return 0;
    }
    return checkDatatypeSendRecv(count, datatype, KIND_OF_COUNT_PLAIN, callKind);
}

bool MPO_Collective::commIsInter() const {
    // A negative m_inter means not asked yet. An unusable communicator is stored as 0 and treated
    // as an intracommunicator from then on, so the remote group is never queried for it.
    if (m_inter < 0) {
        int inter = 0;
        if (checks::commUsable(comm)) PMPI_Comm_test_inter(comm, &inter);
        m_inter = inter != 0;
    }
    return m_inter != 0;
}

MPO_Collective::RootRole MPO_Collective::rootRole(int root) const {
    // The preset -1 keeps a process with an unusable communicator from passing for the root: root
    // 0 does not equal -1, so the role is Member.
    if (!commIsInter()) return commRank(-1) == root ? RootRole::IntraRoot : RootRole::Member;
    if (root == MPI_ROOT) return RootRole::InterRoot;
    if (root == MPI_PROC_NULL) return RootRole::Idle;
    return RootRole::Member;
}

// Gives the number of processes this one exchanges data with: the remote group on an
// intercommunicator, otherwise the whole communicator. Array lengths and the upper bound of an
// intercommunicator root rest on it.
int MPO_Collective::peerCount(int preset) const {
    if (!commIsInter()) return commSize(preset);
    int size = preset;
    PMPI_Comm_remote_size(comm, &size);
    return size;
}

// MPI_ANY_SOURCE names no root on any communicator; on an
// intracommunicator neither does MPI_PROC_NULL: the library rejects both.
int MPO_Collective::checkRoot(int root) {
    // Every finding below is an error, so one gate at the top suffices and spares the communicator
    // queries when nothing could be reported. All paths return 0; the findings are visible only
    // through the report.
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    if (root == MPI_ANY_SOURCE) {
        reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_RANK_ANY_SOURCE, ": Rank of root = MPI_ANY_SOURCE !",
                      commHistories());
        return 0;
    }
    // Must precede the MPI_PROC_NULL test: on an intercommunicator that value is legitimate,
    // passed by the processes of the root's group that are not the root.
    if (commIsInter()) return checkRootOfIntercomm(root);
    if (root == MPI_PROC_NULL) {
        reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_RANK_PROC_NULL, ": Rank of root = MPI_PROC_NULL !",
                      commHistories());
        return 0;
    }
    std::ostringstream detail;
    if (root < 0) {
        detail << ": Rank of source = " << root << " less than 0 !";
        reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_RANK_NEGATIVE, detail.str(), commHistories());
        return 0;
    }
    // A root must name a process of the communicator.
    const int size = commSize();
    // Ranks run from 0 to size - 1, so with 4 processes root 3 passes and root 4 is reported. A
    // negative size, possible as the preset for an unusable communicator, turns the comparison
    // off.
    if (size >= 0 && root >= size) {
        detail << ": Rank of root is out of communicator: rank = " << root << ", size of communicator = " << size;
        reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_RANK_TOO_BIG, detail.str(), commHistories());
    }
    return 0;
}

// MPI_ROOT and MPI_PROC_NULL are what the root's own group passes; the
// other group names the root by its rank in the remote group.
int MPO_Collective::checkRootOfIntercomm(int root) {
    if (root == MPI_ROOT || root == MPI_PROC_NULL) return 0;
    std::ostringstream detail;
    if (root < 0) {
        detail << ": Rank of source = " << root << " less than 0 !";
        reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_RANK_NEGATIVE, detail.str(), commHistories());
        return 0;
    }
    const int size = peerCount();
    if (size >= 0 && root >= size) {
        detail << ": Rank of root is out of the remote group: rank = " << root << ", size of remote group = " << size;
        reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_RANK_TOO_BIG, detail.str(), commHistories());
    }
    return 0;
}

// A null operation does not end the check. If it is also missing from the registry, both findings
// are reported and the code of the second one is returned.
int MPO_Collective::checkOp(MPO_Op op) {
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    int result = 0;
    if (static_cast<MPI_Op>(op) == MPI_OP_NULL)
        result = reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_OP_NULL, ": Operation is MPI_OP_NULL!", commHistories());
    if (MPO_Space::our_ops.count(op) == 0)
        return reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_OP_NOT_VALID, ": Operation not valid!", commHistories());
    return result;
}

// Lets a caller raise the C reduction datatype finding from warning to error. Only the severity
// changes; the code, and with it the text chosen from details, stays the same.
int MPO_Collective::checkDatatypeReducedForm(const MPO_Datatype& datatype, checks::ReducedRows rows,
                                             const checks::DetailTable& details, const checks::Histories& histories,
                                             bool reductionIsError) {
    checks::Verdict v = checks::judgeDatatypeReduced(datatype, rows);
    if (v && reductionIsError && v.code == WARN_DATATYPE_REDUCTION_C) v.type = MPO_MSG_TYPE_ERROR;
    return checks::reportDatatypeVerdict(*this, v, details, histories);
}

// Looks for blocks that collide in the buffer described by counts and displs, one entry per peer.
// A datatype without holes gets the exact analysis, one with holes only notes on suspicious
// starts, because its blocks may interleave without touching the same bytes. Returns the code of
// the last finding, or 0.
int MPO_Collective::analyseDisplacements(const DisplacementTexts& texts, const int* counts, const int* displs,
                                         const MPO_Datatype& datatype, const checks::Histories& histories) {
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 0;
    const int n = peerCount();
    const int rank = commRank();
    // The presets differ on purpose of the comparison below: an unusable datatype keeps 0 and -1,
    // is never taken for one without holes, and so can cause notes but no errors.
    MPI_Aint extent = 0;
    int typeSize = -1;
    if (checks::datatypeUsable(datatype)) {
        PMPI_Type_extent(datatype, &extent);
        PMPI_Type_size(datatype, &typeSize);
    }
    int result = 0;
    // Equal extent and size are taken to mean no holes, as for a 4-byte integer. Two such integers
    // with a gap of one between them have size 8 but extent 12 and take the other path.
    if (static_cast<long long>(extent) == static_cast<long long>(typeSize)) {
        if (texts.pairwise) {
            const auto overlaps =
                MPO_DisplacementOverlapAnalysis::overlappingPairs(n, counts, displs, kOverlapPairsReported);
            for (const auto& p : overlaps.first) {
                const int i = p.first, j = p.second;
                std::ostringstream detail;
                detail << ": On rank " << rank << ": "
                       << "recieve buffer location writen more than once."
                       << "(Conflict: " << texts.displsName << "[" << i << "] = " << displs[i] << ", recvcounts[" << i
                       << "] = " << counts[i] << ", " << texts.displsName << "[" << j << "] = " << displs[j]
                       << ", recvcounts[" << j << "] = " << counts[j] << ")";
                result = reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DISPLACEMENT_OVERRIDES_DATA, detail.str(),
                                       histories);
            }
            // The rest in one finding of its own, so that each of the others
            // still names exactly one pair.
            const long long more = overlaps.total - static_cast<long long>(overlaps.first.size());
            // With 6 blocks that all overlap there are 15 pairs: 10 are named one by one and this
            // finding adds "5 more".
            if (more > 0) {
                std::ostringstream detail;
                detail << ": On rank " << rank << ": ... and " << more << " more overlapping pairs";
                result = reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DISPLACEMENT_OVERRIDES_DATA, detail.str(),
                                       histories);
            }
        } else if (checks::gateOpen(MPO_MSG_TYPE_NOTE)) {
            for (int i : MPO_DisplacementOverlapAnalysis::negativeDisplacements(n, counts, displs)) {
                std::ostringstream detail;
                detail << ": displs[" << i << "] = " << displs[i] << "  (used = " << 0 << ") sends data already sent!";
                result = reportFinding(*this, MPO_MSG_TYPE_NOTE, NOTE_DISPLACEMENT_SENDS_TWICE, "REMARK: ",
                                       detail.str(), histories);
            }
        }
        // A datatype without holes is finished here; the notes below would claim holes it does not
        // have.
        return result;
    }
    if (!checks::gateOpen(MPO_MSG_TYPE_NOTE)) return result;
    for (int i : MPO_DisplacementOverlapAnalysis::startsBeforePreviousEnd(n, counts, displs)) {
        std::ostringstream detail;
        detail << ": Datatype has holes, "
               << "so we don't check whether it's correct,"
               << "but on rank " << rank << ": displs[" << i << texts.holesEnd;
        result = reportFinding(*this, MPO_MSG_TYPE_NOTE, texts.holesCode, texts.holesLabel, detail.str(), histories);
    }
    return result;
}

namespace {
bool oneOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

// A vector side lists its counts and displacements, a plain side its count.
void MPO_Exchange::fields(FieldVisitor& f) {
    // One class serves several calls, so the call id decides which arguments exist. They are
    // visited in the order of the MPI signature; buffers and arrays give only a label, while
    // scalars and handles are passed along with their member.
    const int id = getId();
    const bool alltoallv = id == MPO_CALL_ID_ALLTOALLV;
    f.label("*sendbuf");
    if (oneOf(id, {MPO_CALL_ID_SCATTERV, MPO_CALL_ID_ALLTOALLV})) {
        f.label(alltoallv ? " *sendcounts" : "*sendcounts");
        f.label(alltoallv ? "*sdispls" : "*displs");
    } else {
        f.wire("sendcount", sendcount);
    }
    f.wire("sendtype", sendtype);
    f.label("*recvbuf");
    if (oneOf(id, {MPO_CALL_ID_GATHERV, MPO_CALL_ID_ALLGATHERV, MPO_CALL_ID_ALLTOALLV})) {
        f.label("*recvcounts");
        f.label(alltoallv ? "*rdispls" : "*displs");
    } else {
        f.wire("recvcount", recvcount);
    }
    f.wire("recvtype", recvtype);
    if (oneOf(id, {MPO_CALL_ID_GATHER, MPO_CALL_ID_GATHERV, MPO_CALL_ID_SCATTER, MPO_CALL_ID_SCATTERV}))
        f.wire("root", root);
    f.wire("comm", comm);
}

void MPO_Exchange::recordUsage() {
    MPO_Space::our_datatype_traces->findAndAddUsage(sendtype, getSourceLocation());
    MPO_Space::our_datatype_traces->findAndAddUsage(recvtype, getSourceLocation());
    // The base call adds the communicator's usage; without it only the two datatypes would be
    // recorded.
    MPO_Collective::recordUsage();
}

int MPO_Exchange::checkBothSides() {
    checkInPlace(sendbuf, "sendbuf", InPlace::Everywhere);
    checkInPlace(recvbuf, "recvbuf", InPlace::Never);
    // With MPI_IN_PLACE as send buffer MPI ignores sendcount and sendtype, so they may hold
    // anything and must not be judged. The receive side is checked in either case.
    const bool sendSide = !inPlace(sendbuf);
    if (sendSide) checkCount(sendcount, MSG_SENDCOUNT);
    checkCount(recvcount, MSG_RECVCOUNT);
    if (sendSide) checkDatatypeSendRecv(sendcount, sendtype, KIND_OF_COUNT_SEND, KIND_OF_COLLECTIVE_CALL_OTHER);
    checkDatatypeSendRecv(recvcount, recvtype, KIND_OF_COUNT_RECV, KIND_OF_COLLECTIVE_CALL_OTHER);
    return 0;
}

// Three of the four places a Histories list offers are used, which leaves room for one more
// handle.
checks::Histories MPO_Exchange::typeHistories() const {
    return {checks::commHistory(comm, "comm"), checks::datatypeHistory(sendtype, "sendtype"),
            checks::datatypeHistory(recvtype, "recvtype")};
}

// These three codes are the ones the reduced check can send when no wider row is switched on,
// which is how checkVectorType calls it. Enabling a row there requires its text here.
checks::DetailTable MPO_Exchange::vectorTypeDetails(const std::string& subject) {
    return checks::datatypeDetails(subject, {ERR_DATATYPE_NULL, ERR_DATATYPE_NOT_VALID, ERR_DATATYPE_NOT_COMMITTED});
}

int MPO_Exchange::checkVectorType(const MPO_Datatype& datatype, const checks::DetailTable& details,
                                  const checks::Histories& histories) {
    return checkDatatypeReducedForm(datatype, checks::ReducedRows(), details, histories);
}

void MPO_Reduction::fields(FieldVisitor& f) {
    f.label("*sendbuf");
    f.label("*recvbuf");
    // MPI_Reduce_scatter takes an array of counts, one per block of the result, in place of the
    // single count.
    if (getId() == MPO_CALL_ID_REDUCE_SCATTER)
        f.label("*recvcounts");
    else
        f.wire("count", count);
    f.wire("datatype", datatype);
    f.wire("op", op);
    if (getId() == MPO_CALL_ID_REDUCE) f.wire("root", root);
    f.wire("comm", comm);
}

void MPO_Reduction::recordUsage() {
    MPO_Space::our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    MPO_Space::our_op_traces->findAndAddUsage(op, getSourceLocation());
    MPO_Collective::recordUsage();
}

}  // namespace MPO
