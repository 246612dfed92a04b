#include "MPO_Checks.h"

#include <map>
#include <set>

#include "MPO_Callobject.h"
#include "MPO_LogFile.h"
#include "mpo-envvar.h"
#include "mpo_MsgObject.h"
#include "mpo_String.h"

namespace MPO {
namespace checks {

namespace {
Verdict finding(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code) {
    Verdict v;
    v.found = gateOpen(type);
    v.type = type;
    v.code = code;
    return v;
}
}  // namespace

bool gateOpen(MPO_MSG_TYPE type) {
    switch (type) {
        case MPO_MSG_TYPE_ERROR:
            return DEBUG_MODE >= 0;
        case MPO_MSG_TYPE_WARNING:
            return DEBUG_MODE >= 1;
        case MPO_MSG_TYPE_NOTE:
            return DEBUG_MODE >= 2;
        default:
            return DEBUG_MODE >= 0;
    }
}

const std::string& labelOf(MPO_MSG_TYPE type) {
    static const std::string none;
    switch (type) {
        case MPO_MSG_TYPE_ERROR:
            return MSG_ERROR;
        case MPO_MSG_TYPE_WARNING:
            return MSG_WARNING;
        case MPO_MSG_TYPE_NOTE:
            return MSG_NOTE;
        default:
            return none;
    }
}

int report(const MPO_Callobject& call, MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text) {
    MPO_String body;
    body.assign(&text);
    MPO_MsgObject msg(type, 0, body, call.getCallname(), static_cast<MPO_CALL_ID>(call.getId()), code,
                      call.getSourceLocation());
    if (MPO_Space::our_log) MPO_Space::our_log->getMsg(msg);
    return code;
}

Verdict judgeComm(const MPO_Comm& comm) {
    if (static_cast<MPI_Comm>(comm) == MPI_COMM_NULL) return finding(MPO_MSG_TYPE_ERROR, ERR_COMM_NULL);
    if (MPO_Space::our_comms.find(comm) == MPO_Space::our_comms.end())
        return finding(MPO_MSG_TYPE_ERROR, ERR_COMM_NOT_VALID);
    return Verdict();
}

Verdict judgeDatatypeFull(const MPO_Datatype& datatype, Uncommitted uncommitted, ConstructionOnly constructionOnly) {
    auto it = MPO_Space::our_datatypes.find(datatype);
    if (it == MPO_Space::our_datatypes.end()) return finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NOT_VALID);
    if (DEBUG_MODE < 0) return Verdict();
    const bool c = INTERFACE_MODE == 0, fortran = INTERFACE_MODE == 1;
    switch (it->second) {
        case KIND_OF_DATATYPE_NULL:
            return finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NULL);
        case KIND_OF_DATATYPE_NOT_COMMITTED:
            return uncommitted == Uncommitted::Error ? finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_NOT_COMMITTED) : Verdict();
        case KIND_OF_DATATYPE_C:
            return fortran ? finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_IS_C) : Verdict();
        case KIND_OF_DATATYPE_C_AND_FORTRAN:
            return Verdict();
        case KIND_OF_DATATYPE_FORTRAN:
            return c ? finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_IS_FORTRAN) : Verdict();
        case KIND_OF_DATATYPE_REDUCTION_C:
            if (c) return finding(MPO_MSG_TYPE_WARNING, WARN_DATATYPE_REDUCTION_C);
            return fortran ? finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_REDUCTION_C) : Verdict();
        case KIND_OF_DATATYPE_REDUCTION_FORTRAN:
            if (c) return finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_REDUCTION_FORTRAN);
            return fortran ? finding(MPO_MSG_TYPE_WARNING, WARN_DATATYPE_REDUCTION_FORTRAN) : Verdict();
        case KIND_OF_DATATYPE_OPTIONAL_C:
            if (c) return finding(MPO_MSG_TYPE_WARNING, WARN_DATATYPE_OPTIONAL_C);
            return fortran ? finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_OPTIONAL_C) : Verdict();
        case KIND_OF_DATATYPE_OPTIONAL_FORTRAN:
            if (c) return finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_OPTIONAL_FORTRAN);
            return fortran ? finding(MPO_MSG_TYPE_WARNING, WARN_DATATYPE_OPTIONAL_FORTRAN) : Verdict();
        case KIND_OF_DATATYPE_CONSTRUCTION_ONLY:
            return constructionOnly == ConstructionOnly::Error ? finding(MPO_MSG_TYPE_ERROR, ERR_DATATYPE_CONSTRUCTION_ONLY)
                                                               : Verdict();
        default:
            return finding(MPO_MSG_TYPE_ERROR, ERR_IMPLEMENTATION);
    }
}

const char* implementationText() { return "Check mapping of datatypes.\nCheck implementation of switch statement.\n"; }

}  // namespace checks
}  // namespace MPO
