// The span in which a client waits for other processes: from the start of
// the real call of a call that may block to its return.  The checker's own
// work before and after it (checks, request snapshots, registry work) is no
// part of it, so that a client busy there, however long, never counts as
// blocked.  On the server's node the client counts the span's start and end
// in the words it shares with the server (MPO_ReturnCounters); elsewhere it
// tells them by notices on the channel.
#ifndef MPO_BLOCKINGSPAN_H
#define MPO_BLOCKINGSPAN_H

#include <utility>

#include "MPO_ReturnCounters.h"
#include "MPO_Space.h"

namespace MPO {

class MPO_BlockingSpan {
public:
    // A checked call that may block is being handled: its real call, made
    // through realBlockingCall, is the span.
    static void arm() { s_armed = true; }
    // The checked call is done.  One that never came to its real call (the
    // checks refused it) still counts one entry and one return on the
    // server's node, so that the counts keep in step with the releases.
    static void disarm() {
        if (!s_armed) return;
        s_armed = false;
        if (MPO_Space::our_returns.counted()) {
            MPO_Space::our_returns.countEntry();
            MPO_Space::our_returns.countReturn();
        }
    }
    // Whether the next real call is the span of a checked call; from then
    // on it is no longer armed.
    static bool take() {
        if (!s_armed) return false;
        s_armed = false;
        return true;
    }

    // The start of a span: of the checked call the server released last
    // (passed 0), or of the passed-through call MPO_PASSED_CALL_ID passed,
    // which the server learns of only here.
    static void enter(int passed) {
        if (passed != 0 || !MPO_Space::our_returns.counted()) notifyWaiting(passed);
        if (MPO_Space::our_returns.counted()) MPO_Space::our_returns.countEntry();
    }
    // Its end: the real call has returned.
    static void leave() {
        if (MPO_Space::our_returns.counted())
            MPO_Space::our_returns.countReturn();
        else
            notifyReturned();
    }

private:
    static void notifyWaiting(int passed);
    static void notifyReturned();

    static inline bool s_armed = false;
};

// The real call of a checked call that may block, as its class makes it:
// the span while the checked call is armed, else the plain call (a unit
// test that runs the class alone).
template <class R, class... P, class... A>
inline R realBlockingCall(R (*real)(P...), A&&... args) {
    if (!MPO_BlockingSpan::take()) return real(std::forward<A>(args)...);
    MPO_BlockingSpan::enter(0);
    const R result = real(std::forward<A>(args)...);
    MPO_BlockingSpan::leave();
    return result;
}

}  // namespace MPO

#endif
