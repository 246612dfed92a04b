// Family base of the communicator calls: the call's communicator, its
// canonical check, and the registration of a communicator a call created.
#ifndef MPO_COMMUNICATORHANDLER_H
#define MPO_COMMUNICATORHANDLER_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"

namespace MPO {

class MPO_Communicatorhandler : public MPO_Callobject {
public:
    MPO_Communicatorhandler();
    MPO_Communicatorhandler(MPO_Comm comm);
    int checkPrerequisites() override;
    virtual int checkComm();

    // A communicator that a call made enters the registry with its creation
    // at where and its dependency on parent; MPI_COMM_NULL (a process left
    // out) enters nothing.  Shared with the calls that pass through.
    static void enterCreated(const MPI_Comm* newcomm, const MPO_Comm& parent, const MPO_SourceLocation& where);

protected:
    // After a creating call: a communicator that the real call made enters
    // the registry with its creation and its dependency on comm.  A failed
    // call or MPI_COMM_NULL (a process left out) registers nothing.
    void registerCreated(int result, const MPI_Comm* newcomm);

    MPO_Comm comm;
};

}  // namespace MPO

#endif
