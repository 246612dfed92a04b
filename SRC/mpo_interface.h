// The numbers that name things on the channel and in the logs: object
// families and ids, call ids, message and output types, and the kinds that
// the registries store.
#ifndef MPO_INTERFACE_H
#define MPO_INTERFACE_H

// The call ids, enum MPO_CALL_ID: the build makes it from the call table.
#include "mpo_call_ids.h"

namespace MPO {

enum MPO_FAMILY_ID {
    FAMILY_ID_CALLOBJECT = 1,
    FAMILY_ID_TYPEOBJECT = 2,
    FAMILY_ID_STATE = 3,
    FAMILY_ID_AUXILIARY = 4,
    // One integer alone, sent by a client when a call that may block has
    // returned (no object id, no bytes, no reply).
    FAMILY_ID_CALL_RETURNED = 5,
    // Sent by a client as it starts the real call of a call that may block
    // (an object id, no bytes, no reply): id 0 for the checked call that
    // the server released last, else the MPO_PASSED_CALL_ID of a
    // passed-through call.
    FAMILY_ID_CALL_WAITING = 6
};

enum MPO_TYPEOBJECT_ID {
    TYPEOBJECT_ID_COMM = 1,
    TYPEOBJECT_ID_GROUP = 2,
    TYPEOBJECT_ID_DATATYPE = 3,
    TYPEOBJECT_ID_OP = 4
};

enum MPO_AUXILIARY_ID {
    AUXILIARY_ID_MSGOBJECT = 1,
    AUXILIARY_ID_STRING = 2,
    AUXILIARY_ID_SOURCELOCATION = 3,
    // Sent alone (no object bytes) by a client's MPI_Finalize once it has
    // sent all its shutdown findings: the server gives the second release
    // only after it has read them.
    AUXILIARY_ID_FINALIZE_DONE = 4,
    // Sent alone by a client's MPI_Abort once it has sent its findings: the
    // server writes its log out and answers with one integer, and only then
    // may the client end the job.
    AUXILIARY_ID_ABORT_PENDING = 5,
    // Sent alone by a client's MPI_Finalize, before the marker above, when
    // the client could not write a file of its own (a usage file): the
    // server then ends the job with a status that says so.
    AUXILIARY_ID_OUTPUT_LOST = 6,
    // Sent by a client before a call that may block (MPO_LostRequestNotice):
    // a request it has lost, with the finding, which the server keeps for a
    // possible-deadlock report; and a request of such a notice that is not
    // lost after all (the key alone).
    AUXILIARY_ID_LOST_REQUEST = 7,
    AUXILIARY_ID_REQUEST_FOUND = 8
};

// The call table's name of a call id, "MPI_Send"; empty for an id that is
// not in the table.
const char* callNameOf(int id);

// Whether a call may wait for another process (the call table's blocking
// column): only a client inside such a call can take part in a deadlock.
bool callMayBlock(int id);

// The passed-through calls that may block, numbered from 1 in the order of
// the pass-through table's MAYBLOCK rows (whatever the installed MPI
// version leaves out, so that the numbers stay the same).
enum MPO_PASSED_CALL_ID {
    MPO_PASSED_CALL_ID_NONE = 0,
#define TEPLAX_PASSED(Name) MPO_PASSED_CALL_ID_##Name,
#include "profile/mpi_passthrough_mayblock.h"
#undef TEPLAX_PASSED
    MPO_PASSED_CALL_ID_END
};

// "MPI_Mprobe" for MPO_PASSED_CALL_ID_Mprobe; null for any other number.
inline const char* passedCallName(int id) {
    static const char* const names[] = {
        nullptr,
#define TEPLAX_PASSED(Name) "MPI_" #Name,
#include "profile/mpi_passthrough_mayblock.h"
#undef TEPLAX_PASSED
    };
    return id > 0 && id < MPO_PASSED_CALL_ID_END ? names[id] : nullptr;
}

enum MPO_MSG_TYPE {
    MPO_MSG_TYPE_INFORMATION = 0,
    MPO_MSG_TYPE_WARNING = 1,
    MPO_MSG_TYPE_ERROR = 2,
    MPO_MSG_TYPE_NOTE = 3
};

enum MPO_OUTPUT_TYPE {
    MPO_OUTPUT_TYPE_TEXT = 0,
    MPO_OUTPUT_TYPE_CALL = 1,
    MPO_OUTPUT_TYPE_TEXT_AND_CALL = 2
};

enum KIND_OF_DATATYPE {
    KIND_OF_DATATYPE_NULL = 0,
    KIND_OF_DATATYPE_RESERVED = 1,
    KIND_OF_DATATYPE_NOT_COMMITTED = 2,
    KIND_OF_DATATYPE_C = 3,
    KIND_OF_DATATYPE_C_AND_FORTRAN = 4,
    KIND_OF_DATATYPE_FORTRAN = 5,
    KIND_OF_DATATYPE_REDUCTION_C = 6,
    KIND_OF_DATATYPE_REDUCTION_FORTRAN = 7,
    KIND_OF_DATATYPE_OPTIONAL_C = 8,
    KIND_OF_DATATYPE_OPTIONAL_FORTRAN = 9,
    KIND_OF_DATATYPE_CONSTRUCTION_ONLY = 10
};

enum KIND_OF_REQUEST {
    KIND_OF_REQUEST_NULL = 0,
    KIND_OF_REQUEST_NONPERSISTENT_ACTIVE = 1,
    KIND_OF_REQUEST_PERSISTENT_ACTIVE = 2,
    KIND_OF_REQUEST_PERSISTENT_INACTIVE = 3
};

enum KIND_OF_COUNT {
    KIND_OF_COUNT_PLAIN = 0,
    KIND_OF_COUNT_SEND = 1,
    KIND_OF_COUNT_RECV = 2
};

enum KIND_OF_COLLECTIVE_CALL {
    KIND_OF_COLLECTIVE_CALL_OTHER = 0,
    KIND_OF_COLLECTIVE_CALL_REDUCE = 1
};

}  // namespace MPO

#endif
