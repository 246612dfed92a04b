// The single-threaded implementation: every thread is thread 0, nobody
// waits, nothing is ever violated.
#ifndef MPO_THREADSYNCHRONISATIONDUMMY_H
#define MPO_THREADSYNCHRONISATIONDUMMY_H

#include "MPO_IThreadSynchronisation.h"

namespace MPO {

// Holds no state: the queries answer with constants, and of all the methods only enterTEPLAX and
// leaveTEPLAX have an effect.
class MPO_ThreadSynchronisationDummy : public MPO_IThreadSynchronisation {
public:
    void enterTEPLAX(MPO_Callobject* call) override;
    void leaveTEPLAX(MPO_Callobject* call) override;
    void enterPMPI() override {}
    void leavePMPI() override {}
    bool isInParallelRegion() override { return false; }
    int getThreadRank() override { return 0; }
    std::string getImplementationName() override { return "No Threadsynchronisation"; }
    bool otherThreadsWaiting() override { return false; }
    // Nothing is stored, so each registration gets the same 0, which cannot tell two requests
    // apart, and unregisterRequests has nothing to look up.
    int registerRequest(MPI_Request*, int, char*, int, int, std::string) override { return 0; }
    int registerRequests(MPI_Request*, int, int, char*, int, int, std::string) override { return 0; }
    void unregisterRequests(int) override {}
    int getMinThreadLvl() override { return MPI_THREAD_SINGLE; }
    // A default-built info has no participants, so its count is 0 and printing it writes nothing.
    MPO_ThreadViolationInfo getViolationInfoForThreadLvl(int) override { return MPO_ThreadViolationInfo(); }
};

}  // namespace MPO

#endif
