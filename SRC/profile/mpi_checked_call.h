// The one routine behind every ordinary entry point: a call made while
// another is being handled, or while checking is off, goes straight to the
// real library (through RealCall, which maps MPI_COMM_WORLD unless checking
// is off); any other call crosses to the debug server and back.
#ifndef MPI_CHECKED_CALL_H
#define MPI_CHECKED_CALL_H

#include "MPO_Callobject.h"
#include "mpi_real_call.h"
#include "teplax_state.h"

namespace MPO {

template <class RealCall>
inline int checkedCall(MPO_Callobject& call, RealCall real) {
    if (MPO_in_profile != MPO_PROFILE_CHECKING) return real();
    MPO_in_profile = MPO_PROFILE_IN_CALL;
    int result = call.callDebugServer();
    MPO_in_profile = MPO_PROFILE_CHECKING;
    return result;
}

}  // namespace MPO

#endif
