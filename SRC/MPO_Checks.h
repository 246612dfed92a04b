// What the argument checks of every family share: the gates on
// DEBUG_MODE, handing a finding to the log, and the verdicts of the
// communicator and datatype checks.  The texts stay with each family: two
// families that judge alike may still word their findings differently.
#ifndef MPO_CHECKS_H
#define MPO_CHECKS_H

#include <sstream>
#include <string>

#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "mpo-errcodes.h"
#include "mpo_interface.h"

namespace MPO {

class MPO_Callobject;

namespace checks {

// Errors need DEBUG_MODE 0 or more, warnings 1 or more, notes 2 or more.
bool gateOpen(MPO_MSG_TYPE type);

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

}  // namespace checks
}  // namespace MPO

#endif
