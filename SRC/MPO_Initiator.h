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

namespace MPO {

class MPO_Initiator : public MPO_Requestcall {
public:
    // The order of the usage records of the datatype and the communicator
    // before the real call, which differs from call to call.
    enum class Usage { DatatypeFirst, CommFirst };

    MPO_Initiator() {}
    MPO_Initiator(int count, MPO_Datatype datatype, int rank, int tag, MPO_Comm comm, MPI_Request* request,
                  KIND_OF_REQUEST kind)
        : count(count), datatype(datatype), rank(rank), tag(tag), comm(comm), request(request), kind(kind) {}
    int checkPrerequisites() override;
    virtual int checkCount(std::string name);
    virtual int checkDatatype();
    virtual int checkRank();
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
    void fields(FieldVisitor& f) override;
    void recordUsage(Usage order);
    // After the real call: a request it made (only when it succeeded)
    // enters the registry and the request tracker.  Returns rc.
    int enterRequest(int rc);

    int count = -1;
    MPO_Datatype datatype;
    int rank = -2;
    int tag = -1;
    MPO_Comm comm;
    MPI_Request* request = nullptr;
    KIND_OF_REQUEST kind = KIND_OF_REQUEST_NULL;
    MPI_Request before = MPI_REQUEST_NULL;

private:
    // Under every finding: the communicator's history, then the datatype's.
    int emit(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text);
    auto out();
    bool isReceive() const { return getId() == MPO_CALL_ID_IRECV || getId() == MPO_CALL_ID_RECV_INIT; }
};

// The type of the buffer argument of an initiation's real function.
template <class Function>
struct BufferOf;
template <class Buffer, class... Rest>
struct BufferOf<int (*)(Buffer, Rest...)> {
    using type = Buffer;
};

// The ten initiations (MPI_Isend, MPI_Irecv, MPI_Send_init, ...): one call
// each, alike but for the real function, the kind of request it makes and
// the order of its usage records.
template <MPO_CALL_ID Id, auto Real, KIND_OF_REQUEST Kind, MPO_Initiator::Usage Order>
class MPO_InitiatorCall : public MPO_Call<MPO_Initiator, Id> {
public:
    using Buffer = typename BufferOf<decltype(Real)>::type;
    MPO_InitiatorCall() {}
    MPO_InitiatorCall(Buffer buf, int count, MPO_Datatype datatype, int rank, int tag, MPO_Comm comm,
                      MPI_Request* request)
        : MPO_Call<MPO_Initiator, Id>(count, datatype, rank, tag, comm, request, Kind), m_buf(buf) {}

    int callNativeMPI() override {
        this->checkPrerequisites();
        this->recordUsage(Order);
        return this->enterRequest(
            Real(m_buf, this->count, this->datatype, this->rank, this->tag, this->comm, this->request));
    }

private:
    Buffer m_buf = nullptr;
};

}  // namespace MPO

#endif
