// The one routine behind every ordinary entry point: a call made while
// another is being handled, or while checking is off, goes straight to the
// real library (through RealCall, which maps MPI_COMM_WORLD unless checking
// is off), the first still keeping the registries true of the handles it
// makes or frees, and so does one made before start-up or after
// MPI_Finalize, when no server serves the process; any other call crosses
// to the debug server and back.  After a
// call that may block the client tells the server it has returned (in a
// counter it shares with the server on the server's node, by a message from
// another node), so that a client counts as blocked only while it is.
#ifndef MPI_CHECKED_CALL_H
#define MPI_CHECKED_CALL_H

#include "MPO_Callobject.h"
#include "MPO_Initiator.h"
#include "MPO_ReturnCounters.h"
#include "mpi_real_call.h"
#include "mpo-messenger.h"
#include "teplax_state.h"

namespace MPO {

template <bool MayBlock, class RealCall>
inline int checkedCall(MPO_Callobject& call, RealCall real) {
    if (MPO_in_profile != MPO_PROFILE_CHECKING || MPO_run_state != MPO_RUN_SERVED) {
        if (MPO_run_state == MPO_RUN_SERVED && followingHandles()) return call.followHandles(real);
        return real();
    }
    MPO_in_profile = MPO_PROFILE_IN_CALL;
    // Should the call hang, the server's report names the requests this
    // process has lost so far: it is told of them first.
    if (MayBlock && MPO_Space::our_requests.lostChanged()) MPO_Initiator::tellLostRequests(call.getId());
    int result = call.callDebugServer();
    if (MayBlock) {
        if (MPO_Space::our_returns.counted())
            MPO_Space::our_returns.countReturn();
        else
            MPO_Space::our_channel.sendGroup(FAMILY_ID_CALL_RETURNED, 0, nullptr, -1);
    }
    MPO_in_profile = MPO_PROFILE_CHECKING;
    return result;
}

}  // namespace MPO

#endif
