// MPI_Finalize: reports what the application left behind (handles never
// freed, messages never received), the most handles held at one time and
// the thread-level findings, writes the usage files, then waits for the
// server's second release before the real call.
#ifndef MPO_FINALIZE_H
#define MPO_FINALIZE_H

#include <string>

#include "MPO_Environment.h"

namespace MPO {

class MPO_Finalize : public MPO_Environment {
public:
    MPO_Finalize() {}
    ~MPO_Finalize() override {}

    int getId() const override { return MPO_CALL_ID_FINALIZE; }
    std::string getCallname() const override { return callname("MPI_Finalize"); }
    std::ostream& debugout(std::ostream& os) const override;
    int checkPrerequisites() override;
    int callNativeMPI() override;

    virtual int checkRequestsLeft();
    virtual int checkPendingMessagesLeft();
    virtual int checkDatatypesLeft();
    virtual int checkErrhandlersLeft();
    virtual int checkCommsLeft();
    virtual int checkGroupsLeft();
    virtual int checkOperationsLeft();
    virtual void printResourceGraphs();
    virtual int checkIsThreadMain();
    virtual int checkOtherThreadsDone();
    virtual int logMinimalThreadLevel();
};

}  // namespace MPO

#endif
