// Common root of the point-to-point families, and the check forms that the
// blocking, initiation, send-receive and probe families share: the logic of
// the count, rank, tag, communicator and datatype checks, and the texts of
// their findings (a family keeps its own words where they differ).
#ifndef MPO_PT2PT_H
#define MPO_PT2PT_H

#include <sstream>
#include <string>

#include "MPO_Callobject.h"
#include "MPO_Checks.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Pt2Pt : public MPO_Callobject {
public:
    MPO_Pt2Pt() {}
    ~MPO_Pt2Pt() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
};

namespace pt2pt {

// The arguments of one message as the blocking calls and the initiations
// list them: the buffer, count, datatype, the peer's rank (named "source" or
// "dest"), tag and communicator.
inline void messageFields(FieldVisitor& f, int& count, MPO_Datatype& datatype, const char* peer, int& rank, int& tag,
                          MPO_Comm& comm) {
    f.label("*buf");
    f.wire("count", count);
    f.wire("datatype", datatype);
    f.wire(peer, rank);
    f.wire("tag", tag);
    f.wire("comm", comm);
}

// The text of a finding is only built once its gate is open: the stream
// costs more than all the tests of a call that finds nothing.
//
// A family's way out for a finding: it appends the histories of its own
// handles, in its own order, to the text and sends the message.
//   int emit(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text)

struct CountTexts {
    const char* negative;  // after the count: " less than 0 !"
    const char* zero;      // after the name: " = 0!" or "= 0!"
};

// The texts below are those every point-to-point family says; a family
// whose words differ (a missing blank, "then" for "than") keeps its own
// text for that member and takes the others from here.
inline constexpr CountTexts kCountTexts = {" less than 0 !", " = 0!"};

// Negative count: error 20; zero: warning 22.  Returns the code reported.
template <class Emit>
int checkCount(const MPO_Callobject& call, int count, const std::string& name, const CountTexts& t, Emit emit) {
    if (count < 0) {
        if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return ERR_SUCCESS;
        std::stringstream text;
        text << checks::labelOf(MPO_MSG_TYPE_ERROR) << call.getCallname() << ": " << name << " = " << count << t.negative
             << "\n";
        return emit(MPO_MSG_TYPE_ERROR, ERR_COUNT_NEGATIVE, text);
    }
    if (count == 0) {
        if (!checks::gateOpen(MPO_MSG_TYPE_WARNING)) return ERR_SUCCESS;
        std::stringstream text;
        text << checks::labelOf(MPO_MSG_TYPE_WARNING) << call.getCallname() << ": " << name << t.zero << "\n";
        return emit(MPO_MSG_TYPE_WARNING, WARN_COUNT_ZERO, text);
    }
    return ERR_SUCCESS;
}

struct SourceTexts {
    const char* anySource;       // ": Use of MPI_ANY_SOURCE may cause race conditions!"
    const char* procNull;        // ": Source = MPI_PROC_NULL !"
    const char* negativeBefore;  // ": Rank of source = "
    const char* negativeAfter;   // " less than 0 !"
};

inline constexpr SourceTexts kSourceTexts = {": Use of MPI_ANY_SOURCE may cause race conditions!",
                                             ": Source = MPI_PROC_NULL !", ": Rank of source = ", " less than 0 !"};

// MPI_ANY_SOURCE: warning 87; MPI_PROC_NULL: note 88; other negative ranks:
// error 83.
template <class Emit>
int checkSource(const MPO_Callobject& call, int rank, const SourceTexts& t, Emit emit) {
    if (rank == MPI_ANY_SOURCE) {
        if (!checks::gateOpen(MPO_MSG_TYPE_WARNING)) return ERR_SUCCESS;
        std::stringstream text;
        text << checks::labelOf(MPO_MSG_TYPE_WARNING) << call.getCallname() << t.anySource << "\n";
        return emit(MPO_MSG_TYPE_WARNING, WARN_RANK_ANY_SOURCE, text);
    }
    if (rank == MPI_PROC_NULL) {
        if (!checks::gateOpen(MPO_MSG_TYPE_NOTE)) return ERR_SUCCESS;
        std::stringstream text;
        text << checks::labelOf(MPO_MSG_TYPE_NOTE) << call.getCallname() << t.procNull << "\n";
        return emit(MPO_MSG_TYPE_NOTE, NOTE_RANK_PROC_NULL, text);
    }
    if (rank < 0) {
        if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return ERR_SUCCESS;
        std::stringstream text;
        text << checks::labelOf(MPO_MSG_TYPE_ERROR) << call.getCallname() << t.negativeBefore << rank << t.negativeAfter
             << "\n";
        return emit(MPO_MSG_TYPE_ERROR, ERR_RANK_NEGATIVE, text);
    }
    return ERR_SUCCESS;
}

struct DestinationTexts {
    const char* procNull;         // ": Rank of destination = MPI_PROC_NULL !"
    const char* anySourceLabel;   // "ERROR " (this one finding has no colon)
    const char* anySource;        // ": Rank of destination = MPI_ANY_SOURCE !"
    const char* negativeBefore;   // ": Rank of destination = "
    const char* negativeAfter;    // " less than 0 !"
};

inline constexpr DestinationTexts kDestinationTexts = {": Rank of destination = MPI_PROC_NULL !", "ERROR ",
                                                       ": Rank of destination = MPI_ANY_SOURCE !",
                                                       ": Rank of destination = ", " less than 0 !"};

// MPI_PROC_NULL: note 88; MPI_ANY_SOURCE: error 85; other negative ranks:
// error 83.
template <class Emit>
int checkDestination(const MPO_Callobject& call, int rank, const DestinationTexts& t, Emit emit) {
    if (rank == MPI_PROC_NULL) {
        if (!checks::gateOpen(MPO_MSG_TYPE_NOTE)) return ERR_SUCCESS;
        std::stringstream text;
        text << checks::labelOf(MPO_MSG_TYPE_NOTE) << call.getCallname() << t.procNull << "\n";
        return emit(MPO_MSG_TYPE_NOTE, NOTE_RANK_PROC_NULL, text);
    }
    if (rank == MPI_ANY_SOURCE) {
        if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return ERR_SUCCESS;
        std::stringstream text;
        text << t.anySourceLabel << call.getCallname() << t.anySource << "\n";
        return emit(MPO_MSG_TYPE_ERROR, ERR_RANK_ANY_SOURCE, text);
    }
    if (rank < 0) {
        if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return ERR_SUCCESS;
        std::stringstream text;
        text << checks::labelOf(MPO_MSG_TYPE_ERROR) << call.getCallname() << t.negativeBefore << rank << t.negativeAfter
             << "\n";
        return emit(MPO_MSG_TYPE_ERROR, ERR_RANK_NEGATIVE, text);
    }
    return ERR_SUCCESS;
}

// How many ranks a point-to-point call on comm may name: on an
// intercommunicator the ranks are those of the remote group, else of the
// communicator's own group.  Asks nothing and returns false for
// MPI_COMM_NULL or a communicator that is not registered (the
// communicator check reports those).
bool rankRange(const MPO_Comm& comm, int& size);

struct RankSizeTexts {
    const char* before;  // ": Rank is out of communicator: rank = "
    const char* middle;  // ", size of communicator = "
};

inline constexpr RankSizeTexts kSourceSizeTexts = {": Rank of source is out of communicator: rank = ",
                                                   ", size of communicator = "};
inline constexpr RankSizeTexts kDestinationSizeTexts = {": Rank of destination is out of communicator: rank = ",
                                                        ", size of communicator = "};

// A rank at or above the size of its group: error 86.
template <class Emit>
int checkRankSize(const MPO_Callobject& call, int rank, const MPO_Comm& comm, const RankSizeTexts& t, Emit emit) {
    int size = -1;
    if (!rankRange(comm, size)) return ERR_SUCCESS;
    if (rank < size || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return ERR_SUCCESS;
    std::stringstream text;
    text << checks::labelOf(MPO_MSG_TYPE_ERROR) << call.getCallname() << t.before << rank << t.middle << size << "\n";
    return emit(MPO_MSG_TYPE_ERROR, ERR_RANK_TOO_BIG, text);
}

// The library's tag upper bound: the integer that the MPI_TAG_UB attribute
// of its own MPI_COMM_WORLD points to; 0 when the attribute is absent.
int tagUpperBound();

struct TagTexts {
    bool withCallName;           // the call name and ": " before the tag's name
    const char* negative;        // " less than 0!"
    const char* aboveBound;      // " is larger than allowed!"
    const char* aboveGuarantee;  // " greater then 32767 ! MPI only guarantees tags up to this."
    const char* bound;           // "THIS implementation allows tags up to "
    // After the tag's name when a send passes MPI_ANY_TAG (" is MPI_ANY_TAG!");
    // null for a receive or probe, where MPI_ANY_TAG is a wildcard.
    const char* anyTagInSend;
};

// The words of a send's MPI_ANY_TAG finding, as every family says them.
constexpr const char* kAnyTagInSend = " is MPI_ANY_TAG!";

inline constexpr TagTexts kSendTagTexts = {true, " less than 0!", " is larger than allowed!",
                                           " greater than 32767 ! MPI only guarantees tags up to this.",
                                           "THIS implementation allows tags up to ", kAnyTagInSend};
inline constexpr TagTexts kReceiveTagTexts = {true, kSendTagTexts.negative, kSendTagTexts.aboveBound,
                                              kSendTagTexts.aboveGuarantee, kSendTagTexts.bound, nullptr};

// MPI_ANY_TAG passes a receive; a send must name the tag of its message,
// so there it is error 105.  0 to 32767 pass; other negative tags: error
// 103; above 32767 the library's bound decides: above it error 104, else
// warning 106.  The bound is asked only for such a tag and only while
// errors are reported.
template <class Emit>
int checkTag(const MPO_Callobject& call, int tag, const std::string& name, const TagTexts& t, Emit emit) {
    if (tag >= 0 && tag <= 32767) return ERR_SUCCESS;
    if (tag == MPI_ANY_TAG && !t.anyTagInSend) return ERR_SUCCESS;
    if (!checks::gateOpen(MPO_MSG_TYPE_ERROR)) return ERR_SUCCESS;
    std::stringstream text;
    MPO_MSG_TYPE type = MPO_MSG_TYPE_ERROR;
    text << checks::labelOf(type);
    if (tag == MPI_ANY_TAG) {
        if (t.withCallName) text << call.getCallname() << ": ";
        text << name << t.anyTagInSend << "\n";
        return emit(type, ERR_TAG_ANY_TAG, text);
    }
    if (tag < 0) {
        if (t.withCallName) text << call.getCallname() << ": ";
        text << name << " = " << tag << t.negative << "\n";
        return emit(type, ERR_TAG_NEGATIVE, text);
    }
    const int bound = tagUpperBound();
    if (tag > bound) {
        if (t.withCallName) text << call.getCallname() << ": ";
        text << name << " = " << tag << t.aboveBound << "\n" << t.bound << bound << "." << "\n";
        return emit(type, ERR_TAG_ABOVE_TAG_UB, text);
    }
    type = MPO_MSG_TYPE_WARNING;
    if (!checks::gateOpen(type)) return ERR_SUCCESS;
    text.str(std::string());
    text << checks::labelOf(type);
    if (t.withCallName) text << call.getCallname() << ": ";
    text << name << " = " << tag << t.aboveGuarantee << "\n" << t.bound << bound << "." << "\n";
    return emit(type, WARN_TAG_ABOVE_GUARANTEED_RANGE, text);
}

struct CommTexts {
    const char* null;     // ": Communicator is MPI_COMM_NULL!"
    const char* invalid;  // " :Communicator is not valid!"
};

inline constexpr CommTexts kCommTexts = {": Communicator is MPI_COMM_NULL!", " :Communicator is not valid!"};

// MPI_COMM_NULL: error 9; not registered: error 10.
template <class Emit>
int checkComm(const MPO_Callobject& call, const MPO_Comm& comm, const CommTexts& t, Emit emit) {
    const checks::Verdict v = checks::judgeComm(comm);
    if (!v) return ERR_SUCCESS;
    std::stringstream text;
    text << checks::labelOf(v.type) << call.getCallname() << (v.code == ERR_COMM_NULL ? t.null : t.invalid) << "\n";
    return emit(v.type, v.code, text);
}

// What the datatype check says of a datatype with this finding ("is not
// valid!", "is C-Type!", ...).
const char* datatypeFinding(TEPLAX_ERR_CODES code);

// The datatype check of a sending (or the one) datatype: subject names the
// argument in the texts ("datatype", "datatype (sendtype)").
template <class Emit>
int checkDatatype(const MPO_Callobject& call, const MPO_Datatype& datatype, const char* subject, Emit emit) {
    const checks::Verdict v = checks::judgeDatatypeFull(datatype);
    if (!v) return ERR_SUCCESS;
    std::stringstream text;
    if (v.code == ERR_IMPLEMENTATION)
        text << checks::implementationText();
    else
        text << checks::labelOf(v.type) << call.getCallname() << ": " << subject << " " << datatypeFinding(v.code) << "\n";
    return emit(v.type, v.code, text);
}

}  // namespace pt2pt
}  // namespace MPO

#endif
