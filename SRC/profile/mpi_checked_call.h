// The one routine behind every ordinary entry point: a call made while
// another is being handled, or while checking is off, goes straight to the
// real library; any other call crosses to the debug server and back.
#ifndef MPI_CHECKED_CALL_H
#define MPI_CHECKED_CALL_H

#include "MPO_Callobject.h"
#include "teplax_state.h"

namespace MPO {

template <class RealCall>
inline int checkedCall(MPO_Callobject& call, RealCall real) {
    if (MPO_in_profile != 0) return real();
    MPO_in_profile = 1;
    int result = call.callDebugServer();
    MPO_in_profile = 0;
    return result;
}

}  // namespace MPO

#endif
