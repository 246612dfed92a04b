// What the argument checks of every family share: the gates on
// DEBUG_MODE, handing a finding to the log, and the verdicts of the
// communicator and datatype checks, and the words of a datatype finding.
// The other texts stay with each family: two families that judge alike may
// still word their findings differently.
#ifndef MPO_CHECKS_H
#define MPO_CHECKS_H

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"
#include "mpo-errcodes.h"
#include "mpo_interface.h"

namespace MPO {

class MPO_Callobject;

namespace checks {

// Errors need DEBUG_MODE 0 or more, warnings 1 or more, notes 2 or more;
// while a Silence lives, nothing passes.
bool gateOpen(MPO_MSG_TYPE type);

// While one lives, no finding is reported (a call followed inside a
// callback is neither checked nor traced); they nest.
class Silence {
public:
    Silence() { ++s_depth; }
    ~Silence() { --s_depth; }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
    static bool on() { return s_depth > 0; }

private:
    static int s_depth;
};

// The label a finding of this type begins with: "ERROR: ", "WARNING: ",
// "NOTE: " ("" for information).
const std::string& labelOf(MPO_MSG_TYPE type);

// Hands one finding to the process's log sink: text holds the whole
// message (label, call name, detail, line end, histories).  The message
// names the call, its id and its source location.  Returns code.
int report(const MPO_Callobject& call, MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text);

// The verdict of a check: no finding, or a finding of this type and code.
struct Verdict {
    bool found = false;
    MPO_MSG_TYPE type = MPO_MSG_TYPE_ERROR;
    TEPLAX_ERR_CODES code = ERR_SUCCESS;
    explicit operator bool() const { return found; }
};

// Communicator check: MPI_COMM_NULL (9), not registered (10); errors only,
// gated.
Verdict judgeComm(const MPO_Comm& comm);

// How the full datatype check treats an uncommitted derived datatype and
// MPI_UB/MPI_LB.
enum class Uncommitted { Error, Pass };
enum class ConstructionOnly { Error, Pass };

// The full datatype check: not registered (26), then the registered kind
// against the interface mode; gated.  Kind 1 or an unknown kind gives
// ERR_IMPLEMENTATION, whose text is implementationText().
Verdict judgeDatatypeFull(const MPO_Datatype& datatype, Uncommitted uncommitted = Uncommitted::Error,
                          ConstructionOnly constructionOnly = ConstructionOnly::Error);

// The text of the implementation finding of the datatype check.
const char* implementationText();

// --- Validity without a finding ------------------------------------------
// Whether the real library may be asked about a handle: a null or unknown
// handle may be a dangling pointer, which the library would follow.
bool commUsable(const MPO_Comm& comm);
bool datatypeUsable(const MPO_Datatype& datatype);

// --- Histories under a message -------------------------------------------
// One handle's history, printed by the tracker of its kind under a name.
// Held by value and without allocation: the checks build these on every
// call whose finding may need them.
struct History {
    enum class Kind { None, Comm, Datatype, Op, Group };
    Kind kind = Kind::None;
    MPI_Comm comm = MPI_COMM_NULL;
    MPI_Datatype datatype = MPI_DATATYPE_NULL;
    MPI_Op op = MPI_OP_NULL;
    MPI_Group group = MPI_GROUP_NULL;
    std::string name;
    void print(std::ostream& os) const;
};

// The histories a message lists, in order (at most kMax).
class Histories {
public:
    static const size_t kMax = 4;
    Histories() {}
    Histories(std::initializer_list<History> list);
    const History* begin() const { return m_items; }
    const History* end() const { return m_items + m_count; }

private:
    History m_items[kMax];
    size_t m_count = 0;
};

History commHistory(const MPO_Comm& comm, const std::string& name);
History datatypeHistory(const MPO_Datatype& datatype, const std::string& name);
History opHistory(const MPO_Op& op, const std::string& name);
History groupHistory(const MPO_Group& group, const std::string& name);

// Builds and hands on one finding: label, call name, detail, line end, then
// the histories in order.  Returns code.
int reportFinding(const MPO_Callobject& call, MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, const std::string& label,
                  const std::string& detail, const Histories& histories);
int reportFinding(const MPO_Callobject& call, MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, const std::string& detail,
                  const Histories& histories);

// --- The communicator check in its worded forms -----------------------------
// The decision is judgeComm's; a form gives the words and the code for the
// null communicator.
struct CommCheckForm {
    const char* nullDetail;
    TEPLAX_ERR_CODES nullCode;
    const char* invalidDetail;
};
extern const CommCheckForm kCommCanonical;  // " :Communicator is not valid!"
extern const CommCheckForm kCommSpaced;     // " : Communicator is not valid!"
extern const CommCheckForm kCommFreed;      // null: "to be freed is already MPI_COMM_NULL", code 16

// Judges comm and reports a finding in the given form; prefix stands between
// the call name and the detail (the named-argument form's "Argument x").
// Returns the code sent, or 0.
int checkCommunicator(const MPO_Callobject& call, const MPO_Comm& comm, const CommCheckForm& form,
                      const Histories& histories, const std::string& prefix = std::string());

// --- The datatype-category check: reduced form and reporting ---------------
// Which of the wider rows a reduced-form copy has.
struct ReducedRows {
    bool reduction = false;   // kind 6: Warning 37
    bool optional = false;    // kind 8: Warning 39
    bool fortranInC = false;  // kind 5 in C mode: Error 29
};

// The reduced datatype check: null (25) before any lookup, not registered
// (26), not committed (27), then the wider rows; gated.
Verdict judgeDatatypeReduced(const MPO_Datatype& datatype, ReducedRows rows);

// A variant's detail text for each code it can send; of two rows for one
// code the later is reported.
using DetailTable = std::vector<std::pair<TEPLAX_ERR_CODES, std::string>>;

// What a datatype finding says of the type after naming it, by code
// ("is not valid!"); "" for a code of no datatype finding.
const char* datatypeWords(TEPLAX_ERR_CODES code);
// The texts "<subject> <words>" of every datatype finding, or of the codes
// given only.
DetailTable datatypeDetails(const std::string& subject);
DetailTable datatypeDetails(const std::string& subject, std::initializer_list<TEPLAX_ERR_CODES> codes);

// Reports a datatype verdict with the variant's texts (the implementation
// finding with its own text, without label and call name).  Returns the
// code sent, or 0.
int reportDatatypeVerdict(const MPO_Callobject& call, const Verdict& verdict, const DetailTable& details,
                          const Histories& histories);

// --- Null pointers and the count and size checks -------------------------
// A pointer the checks or the library must read or write through (an
// array of count entries, an output handle, a result) that is null: an
// Error ERR_NULL_POINTER ": <name> is a null pointer!", gated.  Returns the
// code sent, or 0.
int checkPointer(const MPO_Callobject& call, const void* pointer, const char* name, const Histories& histories);
// The same for an array of entries entries: a null array is judged only
// when the call reads or writes at least one entry through it.
int checkArray(const MPO_Callobject& call, const void* array, int entries, const char* name,
               const Histories& histories);
// Several arrays of the same number of entries, in order.  Returns the code
// of the last finding, or 0.
struct NamedArray {
    const void* array;
    const char* name;
};
int checkArrays(const MPO_Callobject& call, int entries, std::initializer_list<NamedArray> arrays,
                const Histories& histories);

// In place of a real call that this MPI library would not survive (it
// follows a null pointer, MPI_IN_PLACE where it expects a buffer, or a
// request value that no call made): the library's answer to a bad
// argument, the error class (MPI_ERR_ARG, MPI_ERR_REQUEST, ...) through the
// error handler of the call's communicator, or of MPI_COMM_WORLD for a call
// without one (or with one the library may not be asked about).  Returns
// the error class.
int refuseArgument(int errorClass = MPI_ERR_ARG);
int refuseArgument(const MPO_Comm& comm, int errorClass = MPI_ERR_ARG);

// The two wordings of a count-like argument that is negative or zero.
enum class CountForm {
    Count,  // negative: Error 20; zero: Warning 22 "<label>= 0!"
    Size,   // negative: Error 101; zero: Warning 102 "<label> = 0 !"
};

// Judges one count or size: negative ": <label> = <value> less than 0 !",
// zero as the form words it; gated.  Returns the code sent, or 0.
int checkCountOrSize(const MPO_Callobject& call, int value, const std::string& label, CountForm form,
                     const Histories& histories);

}  // namespace checks
}  // namespace MPO

#endif
