// The span in which a client waits for other processes: from the start of
// the real call of a call that may block to its return.  The checker's own
// work before and after it (checks, request snapshots, registry work) is no
// part of it, so that a client busy there, however long, never counts as
// blocked; nor is an application callback that the library runs inside the
// real call (a reduction operator, an attribute copy or delete function, an
// error handler, a generalized request's function): the client computes
// then, as between two calls, and is inside the real call again when the
// callback returns.  On the server's node the client counts the span's
// start and end, and the callbacks' starts and ends, in the words it shares
// with the server (MPO_ReturnCounters); elsewhere it tells them by notices
// on the channel, a callback's only when it runs inside the span.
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
        if (MPO_Space::our_returns.counted())
            MPO_Space::our_returns.countEntry();
        else
            s_open = s_inside = true;
    }
    // Its end: the real call has returned.
    static void leave() {
        if (MPO_Space::our_returns.counted()) {
            MPO_Space::our_returns.countReturn();
            return;
        }
        s_open = s_inside = false;
        notifyReturned();
    }

    // While it lives an application callback runs: inside a span, the
    // client computes until the callback returns.  Outside one (a callback
    // of a call that does not block, or one nested in another callback) it
    // costs a look at the client's own words.
    class CallbackRun {
    public:
        CallbackRun() : m_paused(inside()) {
            if (m_paused) pause();
        }
        ~CallbackRun() {
            if (m_paused) resume();
        }
        CallbackRun(const CallbackRun&) = delete;
        CallbackRun& operator=(const CallbackRun&) = delete;

    private:
        bool m_paused;
    };

    // While it lives a call that may block, made inside such a callback,
    // runs: the client waits in it as in the real call around the callback.
    class InnerWait {
    public:
        explicit InnerWait(bool mayBlock) : m_resumed(mayBlock && paused()) {
            if (m_resumed) resume();
        }
        ~InnerWait() {
            if (m_resumed) pause();
        }
        InnerWait(const InnerWait&) = delete;
        InnerWait& operator=(const InnerWait&) = delete;

    private:
        bool m_resumed;
    };

private:
    // Whether the client is inside a span, and whether a callback has
    // paused one: a client that counts in shared words reads its own
    // words, so that a call that runs no callback writes nothing more.
    static bool inside() {
        if (MPO_Space::our_returns.counted())
            return MPO_Space::our_returns.ownSpan() == MPO_ReturnCounters::Own::Inside;
        return s_inside;
    }
    static bool paused() {
        if (MPO_Space::our_returns.counted())
            return MPO_Space::our_returns.ownSpan() == MPO_ReturnCounters::Own::Callback;
        return s_open && !s_inside;
    }
    static void pause() {
        if (MPO_Space::our_returns.counted()) {
            MPO_Space::our_returns.countCallback();
            return;
        }
        s_inside = false;
        notifyReturned();
    }
    static void resume() {
        if (MPO_Space::our_returns.counted()) {
            MPO_Space::our_returns.countCallback();
            return;
        }
        notifyWaiting(0);
        s_inside = true;
    }
    static void notifyWaiting(int passed);
    static void notifyReturned();

    static inline bool s_armed = false;
    // A client that tells by notices: a span has started and not ended,
    // and the client counts as inside it (not in a callback it runs).
    static inline bool s_open = false;
    static inline bool s_inside = false;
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
