// The argument checks of the blocking, send-receive and probe families and
// of the buffer calls, run on call objects as a client builds them, with
// the messages they hand to the log: type, code and text, in order.  The
// communicator of the calls is MPI_COMM_SELF (size 1).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "MPO_ResourceGathererDummy.h"
#include "MPO_ResourceGathererFull.h"
#include "capture_log.h"
#include "mpo_calls.h"

using namespace MPO;
using teplax_test::Captured;

namespace {

// Short names for the message types, so that each row of the table below shows the severity of a
// finding at its start: E for errors, W for warnings, N for notes.
const MPO_MSG_TYPE E = MPO_MSG_TYPE_ERROR, W = MPO_MSG_TYPE_WARNING, N = MPO_MSG_TYPE_NOTE;

// One message that a check must hand to the log. All three fields are compared, and the text is
// compared whole, including its final newline, so a change of a single space or exclamation mark
// in a message fails the case that names it.
struct Expected {
    MPO_MSG_TYPE type;
    TEPLAX_ERR_CODES code;
    std::string text;
};

// Returns the largest tag of the running MPI library as text. It needs MPI to be initialised, so
// it may be called from a running test but not while the table of cases is built. If the attribute
// is not set, the result is "0".
std::string tagBound() {
    void* value = nullptr;
    int flag = 0;
    // The PMPI entry goes to the library directly, past a wrapper of the MPI name. For a
    // predefined attribute such as MPI_TAG_UB the library gives back a pointer to an int, not the
    // int itself, hence the cast and the dereference in the next statement.
    PMPI_Attr_get(MPI_COMM_WORLD, MPI_TAG_UB, &value, &flag);
    return std::to_string(flag ? *static_cast<int*>(value) : 0);
}

// A datatype handle that the library never hands out: only its entry in
// the registry (or its absence) matters to the checks.
MPI_Datatype fakeType(int n) { return reinterpret_cast<MPI_Datatype>(static_cast<intptr_t>(0x1000 + 16 * n)); }

// A communicator the registry does not know, made once for all cases.
MPI_Comm unregistered() {
    // The static handle starts as MPI_COMM_NULL, which marks that no duplicate exists yet. The
    // first call makes one and later calls return the same handle. The rows call this function
    // inside their lambdas only, so the duplication happens while a test runs and not while the
    // table is built.
    static MPI_Comm comm = MPI_COMM_NULL;
    // Duplicating through PMPI is what keeps the communicator unknown: a wrapper of MPI_Comm_dup,
    // which could register the new handle, does not see this call.
    if (comm == MPI_COMM_NULL) PMPI_Comm_dup(MPI_COMM_SELF, &comm);
    return comm;
}

// One row of the table. The call object is described by a factory instead of being stored ready
// made, because the test must set the two modes first and because fixture entries and the
// duplicated communicator exist only once a test runs.
struct Case {
    // Becomes the last part of the test's name, so it must be unique among the rows and consist of
    // letters and digits.
    const char* name;
    // As the rows show, -1 silences everything, 0 lets errors through, 1 adds warnings and 2 adds
    // notes.
    int debugMode;
    // 0 checks datatypes by the rules of the C interface and prints names such as MPI_Send; 1 uses
    // the Fortran rules and prints MPI_SEND. With 2 the row "OtherInterfaceMode" expects no
    // finding for MPI_INT.
    int interfaceMode;
    std::function<std::unique_ptr<MPO_Callobject>()> make;
    // The findings in the order of the log. An empty list is a claim too: the checks must stay
    // silent.
    std::vector<Expected> expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the same
// namespace as Case. Without it a failing case would be printed as raw bytes instead of by its
// name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The builders from here to iprobe() fill in what the checks under test do not look at. The
// buffers can be null because only the checks are run on these objects, never the transfer, and
// the communicator defaults to MPI_COMM_SELF, where 0 is the only valid rank.
std::unique_ptr<MPO_Callobject> send(int count, MPI_Datatype type, int dest, int tag, MPI_Comm comm = MPI_COMM_SELF) {
    return std::unique_ptr<MPO_Callobject>(new MPO_Send(nullptr, count, type, dest, tag, comm));
}
std::unique_ptr<MPO_Callobject> recv(int count, MPI_Datatype type, int source, int tag, MPI_Comm comm = MPI_COMM_SELF) {
    return std::unique_ptr<MPO_Callobject>(new MPO_Recv(nullptr, count, type, source, tag, comm, MPI_STATUS_IGNORE));
}
// The arguments follow MPI_Sendrecv without its buffers: first the send side (count, type,
// destination, tag), then the receive side (count, type, source, tag). Swapping two ints here
// still compiles, so a new row needs care.
std::unique_ptr<MPO_Callobject> sendrecv(int scount, MPI_Datatype stype, int dest, int stag, int rcount, MPI_Datatype rtype,
                                         int source, int rtag, MPI_Comm comm = MPI_COMM_SELF) {
    return std::unique_ptr<MPO_Callobject>(new MPO_Sendrecv(nullptr, scount, stype, dest, stag, nullptr, rcount, rtype,
                                                            source, rtag, comm, MPI_STATUS_IGNORE));
}
std::unique_ptr<MPO_Callobject> probe(int source, int tag, MPI_Comm comm = MPI_COMM_SELF) {
    return std::unique_ptr<MPO_Callobject>(new MPO_Probe(source, tag, comm, MPI_STATUS_IGNORE));
}
std::unique_ptr<MPO_Callobject> iprobe(int source, int tag, MPI_Comm comm = MPI_COMM_SELF) {
    return std::unique_ptr<MPO_Callobject>(new MPO_Iprobe(source, tag, comm, nullptr, MPI_STATUS_IGNORE));
}

// A std::string and not a character pointer, because the rows write a literal + kBound + U, and
// two plain literals could not be added.
const std::string kBound = "THIS implementation allows tags up to ";

// The library's tag bound is known only once it runs: texts name it "<U>".
const std::string U = "<U>";

// Replaces the first marker in a copy of the text. With a bound of 1048575, "allows tags up to
// <U>.\n" becomes "allows tags up to 1048575.\n". A text without the marker comes back unchanged,
// and the library is not asked for its bound.
std::string withBound(std::string text) {
    const size_t at = text.find(U);
    if (at != std::string::npos) text.replace(at, U.size(), tagBound());
    return text;
}

// Builds the whole table. GoogleTest calls this before the first test runs, so nothing here may
// use MPI or the registries directly; whatever does belongs inside a lambda. The lambdas capture
// the datatype handles by value, since these locals are gone when a factory is called.
std::vector<Case> cases() {
    // The numbers give the handles 0x1010, 0x1020 and 0x1030 and must agree with SetUp() of the
    // fixture, which registers 2 as not committed and 3 as reserved. Number 1 is left out of the
    // registry there, and that absence makes it the unknown type.
    const MPI_Datatype unknown = fakeType(1), uncommitted = fakeType(2), reserved = fakeType(3);
    // Rows with several findings also fix their order. For a send it is count, datatype, rank,
    // tag, communicator; for a send-receive the source is reported before the destination. The
    // three "GatesAt" rows run one call, send(0, MPI_INT, MPI_PROC_NULL, -2), at falling levels:
    // at 2 it gives a warning, a note and an error, at 1 the note is gone, at 0 only the error is
    // left. "SendrecvCommNull" shows that with a null communicator rank 5 is not reported as too
    // big, there being no size to compare it with.
    return {
        {"SendCountZero", 2, 0, [] { return send(0, MPI_INT, 0, 1); }, {{W, WARN_COUNT_ZERO, "WARNING: MPI_Send: Send count = 0!\n"}}},
        {"RecvCountZero", 2, 0, [] { return recv(0, MPI_INT, 0, 1); },
         {{W, WARN_COUNT_ZERO, "WARNING: MPI_Recv: Receive count = 0!\n"}}},
        {"CountZeroBelowWarnings", 0, 0, [] { return send(0, MPI_INT, 0, 1); }, {}},
        {"NegativeCount", 2, 0, [] { return send(-3, MPI_INT, 0, 1); },
         {{E, ERR_COUNT_NEGATIVE, "ERROR: MPI_Send: Send count = -3 less than 0 !\n"}}},
        {"EverythingBadInOrder", 2, 0, [unknown] { return send(-1, unknown, -5, -2, MPI_COMM_NULL); },
         {{E, ERR_COUNT_NEGATIVE, "ERROR: MPI_Send: Send count = -1 less than 0 !\n"},
          {E, ERR_DATATYPE_NOT_VALID, "ERROR: MPI_Send: datatype is not valid!\n"},
          {E, ERR_RANK_NEGATIVE, "ERROR: MPI_Send: Rank of destination = -5 less than 0 !\n"},
          {E, ERR_TAG_NEGATIVE, "ERROR: Tag = -2 less than 0!\n"},
          {E, ERR_COMM_NULL, "ERROR: MPI_Send: Communicator is MPI_COMM_NULL!\n"}}},
        {"NothingBelowZero", -1, 0, [unknown] { return send(-1, unknown, -5, -2, MPI_COMM_NULL); }, {}},
        {"GatesAtTwo", 2, 0, [] { return send(0, MPI_INT, MPI_PROC_NULL, -2); },
         {{W, WARN_COUNT_ZERO, "WARNING: MPI_Send: Send count = 0!\n"},
          {N, NOTE_RANK_PROC_NULL, "NOTE: MPI_Send: Rank of destination = MPI_PROC_NULL !\n"},
          {E, ERR_TAG_NEGATIVE, "ERROR: Tag = -2 less than 0!\n"}}},
        {"GatesAtOne", 1, 0, [] { return send(0, MPI_INT, MPI_PROC_NULL, -2); },
         {{W, WARN_COUNT_ZERO, "WARNING: MPI_Send: Send count = 0!\n"}, {E, ERR_TAG_NEGATIVE, "ERROR: Tag = -2 less than 0!\n"}}},
        {"GatesAtZero", 0, 0, [] { return send(0, MPI_INT, MPI_PROC_NULL, -2); },
         {{E, ERR_TAG_NEGATIVE, "ERROR: Tag = -2 less than 0!\n"}}},
        // Datatype categories in the C interface.
        {"DatatypeNull", 2, 0, [] { return send(1, MPI_DATATYPE_NULL, 0, 1); },
         {{E, ERR_DATATYPE_NULL, "ERROR: MPI_Send: datatype is MPI_DATATYPE_NULL!\n"}}},
        {"FortranTypeInC", 2, 0, [] { return send(1, MPI_INTEGER, 0, 1); },
         {{E, ERR_DATATYPE_IS_FORTRAN, "ERROR: MPI_Send: datatype is Fortran-Type!\n"}}},
        {"PairTypeInC", 2, 0, [] { return send(1, MPI_2INT, 0, 1); },
         {{W, WARN_DATATYPE_REDUCTION_C, "WARNING: MPI_Send: datatype is for reduction functions (C)!\n"}}},
        {"FortranPairTypeInC", 2, 0, [] { return send(1, MPI_2REAL, 0, 1); },
         {{E, ERR_DATATYPE_REDUCTION_FORTRAN, "ERROR: MPI_Send: datatype is for reduction functions (Fortran)!\n"}}},
        {"OptionalCTypeInC", 1, 0, [] { return send(1, MPI_LONG_LONG_INT, 0, 1); },
         {{W, WARN_DATATYPE_OPTIONAL_C, "WARNING: MPI_Send: datatype is only optional!\n"}}},
        {"OptionalCTypeBelowWarnings", 0, 0, [] { return send(1, MPI_LONG_LONG_INT, 0, 1); }, {}},
        {"OptionalFortranTypeInC", 2, 0, [] { return send(1, MPI_INTEGER1, 0, 1); },
         {{E, ERR_DATATYPE_OPTIONAL_FORTRAN, "ERROR: MPI_Send: datatype is optional Fortran-type!\n"}}},
        {"ConstructionOnly", 2, 0, [] { return send(1, MPI_UB, 0, 1); },
         {{E, ERR_DATATYPE_CONSTRUCTION_ONLY, "ERROR: MPI_Send: datatype is for constructing derived datatypes!\n"}}},
        {"Uncommitted", 2, 0, [uncommitted] { return send(1, uncommitted, 0, 1); },
         {{E, ERR_DATATYPE_NOT_COMMITTED, "ERROR: MPI_Send: datatype is not committed!\n"}}},
        {"ReservedKind", 2, 0, [reserved] { return send(1, reserved, 0, 1); },
         {{E, ERR_IMPLEMENTATION, "Check mapping of datatypes.\nCheck implementation of switch statement.\n"}}},
        {"BothInterfaceTypes", 2, 0, [] { return send(1, MPI_BYTE, 0, 1); }, {}},
        {"LaterCTypes", 2, 0, [] { return sendrecv(1, MPI_INT64_T, 0, 1, 1, MPI_C_BOOL, 0, 1); }, {}},
        // And in the Fortran interface.
        {"CTypeInFortran", 2, 1, [] { return send(1, MPI_INT, 0, 1); },
         {{E, ERR_DATATYPE_IS_C, "ERROR: MPI_SEND: datatype is C-Type!\n"}}},
        {"FortranTypeInFortran", 2, 1, [] { return send(1, MPI_INTEGER, 0, 1); }, {}},
        {"PairTypeInFortran", 2, 1, [] { return send(1, MPI_2INT, 0, 1); },
         {{E, ERR_DATATYPE_REDUCTION_C, "ERROR: MPI_SEND: datatype is for reduction functions (C)!\n"}}},
        {"FortranPairTypeInFortran", 2, 1, [] { return send(1, MPI_2REAL, 0, 1); },
         {{W, WARN_DATATYPE_REDUCTION_FORTRAN, "WARNING: MPI_SEND: datatype is for reduction functions (Fortran)!\n"}}},
        {"OptionalCTypeInFortran", 0, 1, [] { return send(1, MPI_LONG_LONG_INT, 0, 1); },
         {{E, ERR_DATATYPE_OPTIONAL_C, "ERROR: MPI_SEND: datatype is optional C-Type!\n"}}},
        {"OptionalFortranTypeInFortran", 2, 1, [] { return send(1, MPI_INTEGER1, 0, 1); },
         {{W, WARN_DATATYPE_OPTIONAL_FORTRAN, "WARNING: MPI_SEND: datatype is only optional!\n"}}},
        {"OtherInterfaceMode", 2, 2, [] { return send(1, MPI_INT, 0, 1); }, {}},
        // Ranks.
        {"DestinationProcNull", 2, 0, [] { return send(1, MPI_INT, MPI_PROC_NULL, 1); },
         {{N, NOTE_RANK_PROC_NULL, "NOTE: MPI_Send: Rank of destination = MPI_PROC_NULL !\n"}}},
        {"DestinationAnySource", 2, 0, [] { return send(1, MPI_INT, MPI_ANY_SOURCE, 1); },
         {{E, ERR_RANK_ANY_SOURCE, "ERROR MPI_Send: Rank of destination = MPI_ANY_SOURCE !\n"}}},
        {"DestinationTooBig", 2, 0, [] { return std::unique_ptr<MPO_Callobject>(new MPO_Ssend(nullptr, 1, MPI_INT, 1, 1, MPI_COMM_SELF)); },
         {{E, ERR_RANK_TOO_BIG, "ERROR: MPI_Ssend: Rank is out of communicator: rank = 1, size of communicator = 1\n"}}},
        {"SourceAnySource", 2, 0, [] { return recv(1, MPI_INT, MPI_ANY_SOURCE, MPI_ANY_TAG); },
         {{W, WARN_RANK_ANY_SOURCE, "WARNING: MPI_Recv: Use of MPI_ANY_SOURCE may cause race conditions!\n"}}},
        {"SourceProcNull", 2, 0, [] { return recv(1, MPI_INT, MPI_PROC_NULL, 1); },
         {{N, NOTE_RANK_PROC_NULL, "NOTE: MPI_Recv: Source = MPI_PROC_NULL !\n"}}},
        {"SourceNegative", 2, 0, [] { return recv(1, MPI_INT, -7, 1); },
         {{E, ERR_RANK_NEGATIVE, "ERROR: MPI_Recv: Rank of source = -7 less than 0 !\n"}}},
        // Tags and communicators.
        {"TagAtGuaranteedLimit", 2, 0, [] { return std::unique_ptr<MPO_Callobject>(new MPO_Bsend(nullptr, 1, MPI_INT, 0, 32767, MPI_COMM_SELF)); }, {}},
        {"TagAboveGuaranteedRange", 2, 0, [] { return std::unique_ptr<MPO_Callobject>(new MPO_Rsend(nullptr, 1, MPI_INT, 0, 32768, MPI_COMM_SELF)); },
         {{W, WARN_TAG_ABOVE_GUARANTEED_RANGE,
           "WARNING: Tag = 32768 greater then 32767 ! MPI only guarantees tags up to this.\n" + kBound + U + ".\n"}}},
        // A send must name its message's tag; MPI_ANY_TAG is a receive's wildcard.
        {"SendAnyTag", 0, 0, [] { return send(1, MPI_INT, 0, MPI_ANY_TAG); },
         {{E, ERR_TAG_ANY_TAG, "ERROR: Tag is MPI_ANY_TAG!\n"}}},
        {"BsendAnyTag", 2, 0, [] { return std::unique_ptr<MPO_Callobject>(new MPO_Bsend(nullptr, 1, MPI_INT, 0, MPI_ANY_TAG, MPI_COMM_SELF)); },
         {{E, ERR_TAG_ANY_TAG, "ERROR: Tag is MPI_ANY_TAG!\n"}}},
        {"RsendAnyTag", 2, 0, [] { return std::unique_ptr<MPO_Callobject>(new MPO_Rsend(nullptr, 1, MPI_INT, 0, MPI_ANY_TAG, MPI_COMM_SELF)); },
         {{E, ERR_TAG_ANY_TAG, "ERROR: Tag is MPI_ANY_TAG!\n"}}},
        {"SsendAnyTagInFortran", 2, 1, [] { return std::unique_ptr<MPO_Callobject>(new MPO_Ssend(nullptr, 1, MPI_INTEGER, 0, MPI_ANY_TAG, MPI_COMM_SELF)); },
         {{E, ERR_TAG_ANY_TAG, "ERROR: Tag is MPI_ANY_TAG!\n"}}},
        {"SendAnyTagBelowZero", -1, 0, [] { return send(1, MPI_INT, 0, MPI_ANY_TAG); }, {}},
        {"RecvAnyTag", 0, 0, [] { return recv(1, MPI_INT, 0, MPI_ANY_TAG); }, {}},
        {"SendrecvSendAnyTag", 2, 0, [] { return sendrecv(1, MPI_INT, 0, MPI_ANY_TAG, 1, MPI_INT, 0, MPI_ANY_TAG); },
         {{E, ERR_TAG_ANY_TAG, "ERROR: MPI_Sendrecv: Send tag is MPI_ANY_TAG!\n"}}},
        {"SendrecvReplaceSendAnyTag", 2, 0,
         [] { return std::unique_ptr<MPO_Callobject>(new MPO_Sendrecv_replace(nullptr, 1, MPI_INT, 0, MPI_ANY_TAG, 0, MPI_ANY_TAG, MPI_COMM_SELF, MPI_STATUS_IGNORE)); },
         {{E, ERR_TAG_ANY_TAG, "ERROR: MPI_Sendrecv_replace: Send tag is MPI_ANY_TAG!\n"}}},
        {"CommNotRegistered", 2, 0, [] { return send(1, MPI_INT, 0, 1, unregistered()); },
         {{E, ERR_COMM_NOT_VALID, "ERROR: MPI_Send :Communicator is not valid!\n"}}},
        // The send-receive copies.
        {"SendrecvCountsZero", 2, 0, [] { return sendrecv(0, MPI_INT, 0, 1, 0, MPI_INT, 0, 1); },
         {{W, WARN_COUNT_ZERO, "WARNING: MPI_Sendrecv: Send count= 0!\n"},
          {W, WARN_COUNT_ZERO, "WARNING: MPI_Sendrecv: Receive count = 0!\n"}}},
        {"SendrecvNegativeCounts", 2, 0, [] { return sendrecv(-1, MPI_INT, 0, 1, -2, MPI_INT, 0, 1); },
         {{E, ERR_COUNT_NEGATIVE, "ERROR: MPI_Sendrecv: Send count = -1 less than 0 !\n"},
          {E, ERR_COUNT_NEGATIVE, "ERROR: MPI_Sendrecv: Receive count = -2 less than 0 !\n"}}},
        {"SendrecvNullTypes", 2, 0, [] { return sendrecv(1, MPI_DATATYPE_NULL, 0, 1, 1, MPI_DATATYPE_NULL, 0, 1); },
         {{E, ERR_DATATYPE_NULL, "ERROR: MPI_Sendrecv: datatype (sendtype) is MPI_DATATYPE_NULL!\n"},
          {E, ERR_DATATYPE_NULL, "ERROR: MPI_Sendrecv: recvtype is MPI_DATATYPE_NULL!\n"}}},
        {"SendrecvUnknownTypes", 2, 0, [unknown, uncommitted] { return sendrecv(1, unknown, 0, 1, 1, uncommitted, 0, 1); },
         {{E, ERR_DATATYPE_NOT_VALID, "ERROR: MPI_Sendrecv: datatype (sendtype) is not valid!\n"},
          {E, ERR_DATATYPE_NOT_COMMITTED, "ERROR: MPI_Sendrecv: recvtype is not committed!\n"}}},
        {"SendrecvReceiveSideNotByCategory", 2, 1, [] { return sendrecv(1, MPI_INT, 0, 1, 1, MPI_INT, 0, 1); },
         {{E, ERR_DATATYPE_IS_C, "ERROR: MPI_SENDRECV: datatype (sendtype) is C-Type!\n"}}},
        {"SendrecvRanks", 2, 0, [] { return sendrecv(1, MPI_INT, MPI_ANY_SOURCE, 1, 1, MPI_INT, 1, 1); },
         {{E, ERR_RANK_TOO_BIG, "ERROR: MPI_Sendrecv: Rank of source is out of communicator: rank = 1, size of communicator = 1\n"},
          {E, ERR_RANK_ANY_SOURCE, "ERROR MPI_Sendrecv: Rank of destination = MPI_ANY_SOURCE !\n"}}},
        {"SendrecvRankSigns", 2, 0, [] { return sendrecv(1, MPI_INT, 1, 1, 1, MPI_INT, MPI_PROC_NULL, 1); },
         {{N, NOTE_RANK_PROC_NULL, "NOTE: MPI_Sendrecv: Source = MPI_PROC_NULL !\n"},
          {E, ERR_RANK_TOO_BIG, "ERROR: MPI_Sendrecv: Rank of destination is out of communicator: rank = 1, size of communicator = 1\n"}}},
        {"SendrecvTags", 1, 0, [] { return sendrecv(1, MPI_INT, 0, -5, 1, MPI_INT, 0, 32768); },
         {{E, ERR_TAG_NEGATIVE, "ERROR: MPI_Sendrecv: Send tag = -5 less than 0!\n"},
          {W, WARN_TAG_ABOVE_GUARANTEED_RANGE,
           "WARNING: MPI_Sendrecv: Receive tag = 32768 greater 32767 ! MPI only guarantees tags up to this.\n" + kBound + U + ".\n"}}},
        {"SendrecvSendTagAboveGuaranteedRange", 1, 0, [] { return sendrecv(1, MPI_INT, 0, 32768, 1, MPI_INT, 0, MPI_ANY_TAG); },
         {{W, WARN_TAG_ABOVE_GUARANTEED_RANGE,
           "WARNING: MPI_Sendrecv: Send tag = 32768 greater than 32767 ! MPI only guarantees tags up to this.\n" + kBound + U + ".\n"}}},
        {"SendrecvCommNull", 2, 0, [] { return sendrecv(1, MPI_INT, 5, 1, 1, MPI_INT, 5, 1, MPI_COMM_NULL); },
         {{E, ERR_COMM_NULL, "ERROR: MPI_Sendrecv: Communicator is MPI_COMM_NULL!\n"}}},
        {"SendrecvReplaceUncommitted", 2, 0,
         [uncommitted] { return std::unique_ptr<MPO_Callobject>(new MPO_Sendrecv_replace(nullptr, 1, uncommitted, 0, 1, 0, 1, MPI_COMM_SELF, MPI_STATUS_IGNORE)); },
         {{E, ERR_DATATYPE_NOT_COMMITTED, "ERROR: MPI_Sendrecv_replace: datatype (sendtype) is not committed!\n"}}},
        {"SendrecvReplaceCommNotRegistered", 2, 0,
         [] { return std::unique_ptr<MPO_Callobject>(new MPO_Sendrecv_replace(nullptr, 1, MPI_INT, 0, 1, 0, 1, unregistered(), MPI_STATUS_IGNORE)); },
         {{E, ERR_COMM_NOT_VALID, "ERROR: MPI_Sendrecv_replace :Communicator is not valid!\n"}}},
        {"SendrecvNothingBelowZero", -1, 0, [unknown] { return sendrecv(-1, unknown, -5, -5, 0, MPI_DATATYPE_NULL, -5, -5, MPI_COMM_NULL); }, {}},
        // The probe copies.
        {"ProbeAnySource", 2, 0, [] { return probe(MPI_ANY_SOURCE, MPI_ANY_TAG); },
         {{W, WARN_RANK_ANY_SOURCE, "WARNING: MPI_Probe: Use of MPI_ANY_SOURCE may cause race conditions!\n"}}},
        {"IprobeProcNull", 2, 0, [] { return iprobe(MPI_PROC_NULL, 0); },
         {{N, NOTE_RANK_PROC_NULL, "NOTE: MPI_Iprobe: Source = MPI_PROC_NULL !\n"}}},
        {"IprobeProcNullBelowNotes", 1, 0, [] { return iprobe(MPI_PROC_NULL, 0); }, {}},
        {"ProbeSourceTooBig", 2, 0, [] { return probe(1, 0); },
         {{E, ERR_RANK_TOO_BIG, "ERROR: MPI_Probe: Rank of source is out of communicator: rank = 1, size of communicator = 1\n"}}},
        {"ProbeSourceNegative", 2, 0, [] { return probe(-5, 0); },
         {{E, ERR_RANK_NEGATIVE, "ERROR: MPI_Probe: Rank of source = -5 less than 0 !\n"}}},
        {"ProbeTags", 2, 1, [] { return probe(0, -2); }, {{E, ERR_TAG_NEGATIVE, "ERROR: MPI_PROBE: Tag = -2 less than 0!\n"}}},
        {"IprobeTagAboveGuaranteedRange", 2, 0, [] { return iprobe(0, 32768); },
         {{W, WARN_TAG_ABOVE_GUARANTEED_RANGE,
           "WARNING: MPI_Iprobe: Tag = 32768 greater than 32767 ! MPI only guarantees tags up to this.\n" + kBound + U + ".\n"}}},
        {"ProbeCommNull", 2, 0, [] { return probe(3, 0, MPI_COMM_NULL); },
         {{E, ERR_COMM_NULL, "ERROR: MPI_Probe: Communicator is MPI_COMM_NULL!\n"}}},
        {"ProbeCommNotRegistered", 2, 0, [] { return iprobe(0, 0, unregistered()); },
         {{E, ERR_COMM_NOT_VALID, "ERROR: MPI_Iprobe :Communicator is not valid!\n"}}},
    };
}

// Runs each row in a fixture of its own. The message list "log" comes from ClientState, while the
// datatype entries and the trace objects that the checks consult are supplied here.
class Pt2PtChecks : public teplax_test::ClientState, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        // The base set-up goes first, so that the entries and pointers set below are added to its
        // state and are not replaced by it.
        ClientState::SetUp();
        MPO_Space::our_datatypes[MPO_Datatype(fakeType(2))] = KIND_OF_DATATYPE_NOT_COMMITTED;
        MPO_Space::our_datatypes[MPO_Datatype(fakeType(3))] = KIND_OF_DATATYPE_RESERVED;
        // The globals point at members of this fixture object. GoogleTest builds a new object for
        // each test, so the pointers must be set anew each time and mean nothing once the object
        // is gone.
        MPO_Space::our_datatype_traces = &datatypes;
        MPO_Space::our_comm_traces = &comms;
    }
    // With the dummies no handle history follows a finding, so the table can state each message in
    // full. Texts with histories are tested by HistoryOrder below.
    MPO_ResourceGathererDummy<MPO_Datatype> datatypes;
    MPO_ResourceGathererDummy<MPO_Comm> comms;
};

// The checks a client runs before the real call, as callNativeMPI runs them.
void runChecks(MPO_Callobject& call) {
    call.checkPrerequisites();
    // A send-receive call has a second group of checks, which must run after the first because the
    // rows expect the findings of both in one fixed order. For a call that is not an MPO_Sendrecv
    // the cast gives null and the step is skipped.
    if (MPO_Sendrecv* both = dynamic_cast<MPO_Sendrecv*>(&call)) both->checkPrerequisites2();
}

// Takes one row through the whole path: set the modes, build the call, run its checks, then
// compare the log with the expected list entry by entry.
TEST_P(Pt2PtChecks, Findings) {
    const Case& c = GetParam();
    // Both modes are globals and are set before the call is built, so construction and checks see
    // the same values.
    DEBUG_MODE = c.debugMode;
    INTERFACE_MODE = c.interfaceMode;
    std::unique_ptr<MPO_Callobject> call = c.make();
    runChecks(*call);
    // An ASSERT, since the loop indexes the log by the expected list: with fewer messages than
    // expected it would read past the end. It also catches surplus messages and is the whole test
    // for rows that expect nothing.
    ASSERT_EQ(log.messages.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
        const Captured& m = log.messages[i];
        EXPECT_EQ(m.type, c.expected[i].type) << i;
        EXPECT_EQ(m.code, c.expected[i].code) << i;
        // The marker is replaced only here, at run time, when the library can be asked for its
        // bound.
        EXPECT_EQ(m.text, withBound(c.expected[i].text)) << i;
        // Name and id are compared with the call object itself, so a message with the right text
        // that is attributed to another call still fails.
        EXPECT_EQ(m.call, call->getCallname()) << i;
        EXPECT_EQ(m.callId, call->getId()) << i;
    }
}

// The lambda takes the row's name as the suffix, so a case can be run alone, for instance as
// All/Pt2PtChecks.Findings/SendCountZero.
INSTANTIATE_TEST_SUITE_P(All, Pt2PtChecks, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Under each finding the histories of the call's handles, in the order of
// its family; a handle without a history adds nothing.
class HistoryOrder : public teplax_test::ClientState {
protected:
    void SetUp() override {
        ClientState::SetUp();
        MPO_Space::our_datatype_traces = &datatypes;
        MPO_Space::our_comm_traces = &comms;
        // Each handle gets its own line number, 1 to 3, so a history printed for the wrong handle
        // shows up in the text.
        comms.addAndSetCreation(MPI_COMM_SELF, MPO_SourceLocation("app.c", 1));
        datatypes.addAndSetCreation(MPI_INT, MPO_SourceLocation("app.c", 2));
        datatypes.addAndSetCreation(MPI_DOUBLE, MPO_SourceLocation("app.c", 3));
    }
    // The argument names in the order their blocks appear in the text.
    static std::vector<std::string> blocks(const std::string& text) {
        std::vector<std::string> names;
        // The search string is 11 characters long including its newline, so the name starts at at
        // + 11 and runs to the next newline. For "\nArgument: comm\n" found at 0, the name starts
        // at 11, the newline is at 15, and 15 - 0 - 11 = 4 characters give "comm". Starting the
        // next search at at + 1 keeps the loop from finding the same block again.
        for (size_t at = text.find("\nArgument: "); at != std::string::npos; at = text.find("\nArgument: ", at + 1))
            names.push_back(text.substr(at + 11, text.find('\n', at + 11) - at - 11));
        return names;
    }
    // Full gatherers keep and print the histories that the dummies leave out. The name given first
    // appears in the text as "Information for Resource of type ...". The two objects differ in
    // their third flag, and the full text expected below has a commit line for the datatype but
    // none for the communicator.
    MPO_ResourceGathererFull<MPO_Datatype> datatypes{"MPI_Datatype", true, true, true, true, true};
    MPO_ResourceGathererFull<MPO_Comm> comms{"MPI_Comm", true, true, false, true, true};
};

// Provokes warnings only, so the level left by ClientState::SetUp() must let warnings through. The
// calls give 1 + 2 + 1 + 1 = 5 messages, the two from the send-receive having one zero count on
// each side.
TEST_F(HistoryOrder, EachFamilyInItsOwnOrder) {
    using V = std::vector<std::string>;
    runChecks(*send(0, MPI_INT, 0, 1));
    // Two different types, both with a history, so that the send and the receive block can each
    // appear and their order can be seen.
    runChecks(*sendrecv(0, MPI_INT, 0, 1, 0, MPI_DOUBLE, 0, 1));
    runChecks(*probe(MPI_ANY_SOURCE, 1));
    runChecks(*send(0, MPI_CHAR, 0, 1));  // a predefined type: no history
    ASSERT_EQ(log.messages.size(), 5u);
    EXPECT_EQ(blocks(log.messages[0].text), (V{"comm", "datatype"}));
    // The two findings of one call list different blocks: the one for the send count names its
    // type simply "datatype" and puts it before the communicator, while the one for the receive
    // count lists both types and then the communicator.
    EXPECT_EQ(blocks(log.messages[1].text), (V{"datatype", "comm"}));
    EXPECT_EQ(blocks(log.messages[2].text), (V{"sendtype", "recvtype", "comm"}));
    EXPECT_EQ(blocks(log.messages[3].text), (V{"comm"}));
    EXPECT_EQ(blocks(log.messages[4].text), (V{"comm"}));
    // One message is compared in full to fix the layout that blocks() skips over: the finding
    // first, then for each handle its argument name and its history with the places given in
    // SetUp().
    EXPECT_EQ(log.messages[0].text,
              "WARNING: MPI_Send: Send count = 0!\n"
              "\nArgument: comm\n"
              "\nInformation for Resource of type MPI_Comm:\ncreated at app.c line: 1\nnot yet freed.\n"
              "\nArgument: datatype\n"
              "\nInformation for Resource of type MPI_Datatype:\ncreated at app.c line: 2\nnot yet commited.\nnot yet freed.\n");
}

// The attached state is a global of MPO_Space that these tests set by hand, so it has to be
// cleared again for the tests that follow. GoogleTest calls TearDown() even when an ASSERT has
// ended the test early.
class BufferChecks : public teplax_test::ClientState {
protected:
    void TearDown() override {
        MPO_Space::buffer_attached = 0;
        ClientState::TearDown();
    }
};

// Tries both calls in both states. Only the checks run, so no buffer is really attached or
// detached, and the flag changes only where the test sets it.
TEST_F(BufferChecks, AttachOverAttachedAndDetachOfNothing) {
    char buffer[64];
    int size = 0;
    MPO_Space::buffer_attached = 0;
    // Attaching with nothing attached is correct and adds no message. The check does not set the
    // flag either, as the next call still finds no buffer and gives message 0.
    MPO_Buffer_attach(buffer, 64).checkPrerequisites();
    MPO_Buffer_detach(buffer, &size).checkPrerequisites();
    // Now the roles are reversed: the attach gives message 1 and the detach is silent.
    MPO_Space::buffer_attached = 1;
    MPO_Buffer_attach(buffer, 64).checkPrerequisites();
    MPO_Buffer_detach(buffer, &size).checkPrerequisites();
    // The flag is still 1, so the attach below would be reported again; at level -1 it is not,
    // which is why the log holds two messages and not three.
    DEBUG_MODE = -1;
    MPO_Buffer_attach(buffer, 64).checkPrerequisites();
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[0].text, "ERROR: MPI_Buffer_detach: There's no buffer attached!\n");
    EXPECT_EQ(log.messages[0].code, ERR_NO_BUFFER_ATTACHED);
    EXPECT_EQ(log.messages[1].text, "ERROR: MPI_Buffer_attach: There's already a buffer attached!\n");
    EXPECT_EQ(log.messages[1].code, ERR_BUFFER_ALREADY_ATTACHED);
    EXPECT_EQ(log.messages[1].type, MPO_MSG_TYPE_ERROR);
}

}  // namespace
