// Every thread question of the checker goes through this interface.
#ifndef MPO_ITHREADSYNCHRONISATION_H
#define MPO_ITHREADSYNCHRONISATION_H

#include <string>

#include "teplax_mpi.h"
#include "MPO_ThreadViolationInfo.h"

namespace MPO {

// Only pointers to the call object pass through this interface, so the forward declaration is
// enough and its header is not needed here.
class MPO_Callobject;

// An interface without state: every method is pure, so an implementation must define them all
// before an object of it can be made, and a method added here must be added to each implementation
// too.
class MPO_IThreadSynchronisation {
public:
    virtual void enterTEPLAX(MPO_Callobject* call) = 0;
    virtual void leaveTEPLAX(MPO_Callobject* call) = 0;
    virtual void enterPMPI() = 0;
    virtual void leavePMPI() = 0;
    virtual bool isInParallelRegion() = 0;
    virtual int getThreadRank() = 0;
    virtual std::string getImplementationName() = 0;
    virtual bool otherThreadsWaiting() = 0;
    virtual int registerRequest(MPI_Request* request, int a, char* b, int c, int d, std::string e) = 0;
    virtual int registerRequests(MPI_Request* requests, int a, int b, char* c, int d, int e, std::string f) = 0;
    virtual void unregisterRequests(int a) = 0;
    virtual int getMinThreadLvl() = 0;
    virtual MPO_ThreadViolationInfo getViolationInfoForThreadLvl(int level) = 0;

protected:
    // Never deleted through this interface.
    ~MPO_IThreadSynchronisation() {}
};

}  // namespace MPO

#endif
