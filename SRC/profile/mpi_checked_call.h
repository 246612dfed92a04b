// The one routine behind every ordinary entry point: a call made while
// another is being handled, or while checking is off, goes straight to the
// real library (through RealCall, which maps MPI_COMM_WORLD unless checking
// is off), the first still keeping the registries true of the handles it
// makes or frees, and so does one made before start-up or after
// MPI_Finalize, when no server serves the process; any other call crosses
// to the debug server and back.  The real call of a call that may block is
// the span in which the client counts as blocked (MPO_BlockingSpan): the
// call class makes it through realBlockingCall, and the client tells the
// server when it starts and when it has returned.  An application callback
// that the real call runs interrupts the span; a call that may block made
// inside such a callback is waited in as in the span.
#ifndef MPI_CHECKED_CALL_H
#define MPI_CHECKED_CALL_H

#include "MPO_BlockingSpan.h"
#include "MPO_Callobject.h"
#include "MPO_Initiator.h"
#include "mpi_real_call.h"
#include "mpo-profile-state.h"

namespace MPO {

template <bool MayBlock, class RealCall>
inline int checkedCall(MPO_Callobject& call, RealCall real) {
    if (MPO_in_profile != MPO_PROFILE_CHECKING || MPO_run_state != MPO_RUN_SERVED) {
        MPO_BlockingSpan::InnerWait inner(MayBlock);
        if (MPO_run_state == MPO_RUN_SERVED && followingHandles()) return call.followHandles(real);
        return real();
    }
    MPO_InCall inCall;
    // Should the call hang, the server's report names the requests this
    // process has lost so far: it is told of them first.
    if (MayBlock && MPO_Space::our_requests.lostChanged()) MPO_Initiator::tellLostRequests(call.getId());
    if (MayBlock) MPO_BlockingSpan::arm();
    const int result = call.callDebugServer();
    if (MayBlock) MPO_BlockingSpan::disarm();
    return result;
}

}  // namespace MPO

#endif
