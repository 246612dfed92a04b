// MPI_Finalize: reports what the application left behind (handles never
// freed, messages never received), the most handles held at one time and
// the thread-level findings, writes the usage files, then waits for the
// server's second release before the real call.
#ifndef MPO_FINALIZE_H
#define MPO_FINALIZE_H

#include "MPO_Environment.h"

namespace MPO {

class MPO_Finalize : public MPO_Call<MPO_Environment, MPO_CALL_ID_FINALIZE> {
public:
    int checkPrerequisites() override;
    int callNativeMPI() override;

    virtual int checkRequestsLeft();
    virtual int checkPendingMessagesLeft();
    virtual void printResourceGraphs();
    virtual int checkIsThreadMain();
    virtual int checkOtherThreadsDone();
    virtual int logMinimalThreadLevel();
};

}  // namespace MPO

#endif
