// The re-entrancy flag and checking switch of a process: not 0 means calls
// pass straight to the real library.
#ifndef MPO_PROFILE_STATE_H
#define MPO_PROFILE_STATE_H

extern "C" {
extern int MPO_in_profile;
void teplax_set_state(int state);
int teplax_get_state(void);
}

// What a value of MPO_in_profile that is not 0 means: the application
// switched checking off (MPI_COMM_WORLD is then the real world), or the
// checker is handling a call (MPI_COMM_WORLD still is the application's).
enum MPO_PROFILE_STATE {
    MPO_PROFILE_CHECKING = 0,
    MPO_PROFILE_SWITCHED_OFF = 1,
    MPO_PROFILE_IN_CALL = 2,
};

// Whether the debug server serves this process: not before start-up has
// connected the channel, nor after the second release of MPI_Finalize.  The
// entry points that may run before MPI_Init (from another library's static
// constructors, before the checker's own have run) test it, so it is a
// plain int whose 0, "not started", is in the program image.
enum MPO_RUN_STATE {
    MPO_RUN_NOT_STARTED = 0,
    MPO_RUN_SERVED = 1,
    MPO_RUN_FINISHED = 2,
};

// How many times the application has switched checking off.  Handles that
// the library hands out meanwhile escape the registries, so a registry that
// knows a handle only as gone learns from this that it may be in use again.
namespace MPO {
extern unsigned long MPO_switched_off_count;
extern int MPO_run_state;

// While it lives the checker counts as handling a call: whatever MPI call
// is made meanwhile (by the checker itself, or by the library calling back
// into the application) goes straight to the real library.  It leaves
// checking on.
class MPO_InCall {
public:
    MPO_InCall() { MPO_in_profile = MPO_PROFILE_IN_CALL; }
    ~MPO_InCall() { MPO_in_profile = MPO_PROFILE_CHECKING; }
    MPO_InCall(const MPO_InCall&) = delete;
    MPO_InCall& operator=(const MPO_InCall&) = delete;
};
}  // namespace MPO

#endif
