// Family base of the calls that start a non-blocking or persistent request:
// the checks of their message arguments, and the entry of the request they
// made into the registry once the real call has succeeded.
#ifndef MPO_INITIATOR_H
#define MPO_INITIATOR_H

#include <sstream>
#include <string>

#include "MPO_Requestcall.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Initiator : public MPO_Requestcall {
public:
    MPO_Initiator();
    MPO_Initiator(int count, MPO_Datatype datatype, int rank, int tag, MPO_Comm comm, MPI_Request* request, KIND_OF_REQUEST kind);
    ~MPO_Initiator() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    int checkPrerequisites() override;
    virtual int checkPrerequisites(MPO_CALL_ID id);
    virtual int checkCount(std::string name);
    virtual int checkDatatype();
    virtual int checkRank(MPO_CALL_ID id);
    virtual int checkRankOfSource();
    virtual int checkRankOfDestination();
    virtual int checkRankOfSourceTooBig();
    virtual int checkRankOfDestTooBig();
    virtual int checkTag(std::string name);
    virtual int checkComm();
    // Notes what the request variable holds before the real call: a request
    // it still holds may be lost when the call writes the new one over it.
    // A null variable, which the call would write through, is an error.
    virtual int checkRequest();

    // At MPI_Finalize: one error for each request that an initiation wrote
    // over in its variable while it was live and that nothing completed or
    // freed since (a copy the program kept would have been completed).  It
    // names that initiation.  Returns the code of the last finding, or 0.
    static int reportLostRequests();
    // Before a call that may block: tells the debug server of the requests
    // lost since it was last told, and of those it was told of that are not
    // lost any more, so that a possible-deadlock report can name them (the
    // application very often hangs for want of such a request).  Sends
    // nothing when nothing changed, or inside a callback.  entering: the id
    // of the call about to be made; a wait call names its requests first
    // (which shows that they are not lost) and tells after that (0).
    static void tellLostRequests(int entering = 0);

protected:
    enum class Usage { DatatypeFirst, CommFirst };
    // The usage records of the datatype and the communicator, before the
    // real call, in the call's order.
    void recordUsage(Usage order);
    // After the real call: a request it made (only when it succeeded)
    // enters the registry and the request tracker.  Returns rc.
    int enterRequest(int rc);

    int count;
    MPO_Datatype datatype;
    int rank;
    int tag;
    MPO_Comm comm;
    MPI_Request* request;
    KIND_OF_REQUEST kind;
    MPI_Request before = MPI_REQUEST_NULL;

private:
    // Under every finding: the communicator's history, then the datatype's.
    int emit(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text);
    auto out();
    bool isReceive() const { return getId() == MPO_CALL_ID_IRECV || getId() == MPO_CALL_ID_RECV_INIT; }
};

}  // namespace MPO

#endif
