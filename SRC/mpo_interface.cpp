// What the call table says of a call id at run time: its name and whether
// the call may block.  Only this file and the ones that make entry points or
// register classes read the table, so a row edit rebuilds little.
#include "mpo_interface.h"

namespace MPO {

// The generated ids are the table's.
#define TEPLAX_CALL(id, Name, NAME, kind, si, blocking, params, args) \
    static_assert(MPO_CALL_ID_##NAME == id, "mpo_call_ids.h is out of step with mpi_calls.def");
#define TEPLAX_TIMER(Name)
#include "profile/mpi_calls.def"
#undef TEPLAX_CALL
#undef TEPLAX_TIMER

const char* callNameOf(int id) {
    switch (id) {
#define TEPLAX_CALL(id, Name, NAME, kind, si, blocking, params, args) \
    case id:                                                          \
        return "MPI_" #Name;
#define TEPLAX_TIMER(Name)
#include "profile/mpi_calls.def"
#undef TEPLAX_CALL
#undef TEPLAX_TIMER
        default:
            return "";
    }
}

bool callMayBlock(int id) {
    switch (id) {
#define TEPLAX_CALL(id, Name, NAME, kind, si, blocking, params, args) \
    case id:                                                          \
        return TEPLAX_MAYBLOCK_##blocking;
#define TEPLAX_TIMER(Name)
#include "profile/mpi_calls.def"
#undef TEPLAX_CALL
#undef TEPLAX_TIMER
        default:
            return false;
    }
}

}  // namespace MPO
