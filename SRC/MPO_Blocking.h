// Family base of the blocking sends and MPI_Recv: count, datatype, rank,
// tag and communicator, and their checks.
#ifndef MPO_BLOCKING_H
#define MPO_BLOCKING_H

#include <sstream>
#include <string>

#include "MPO_BlockingSpan.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Pt2Pt.h"

namespace MPO {

class MPO_Blocking : public MPO_Pt2Pt {
public:
    MPO_Blocking();
    MPO_Blocking(int count, MPO_Datatype datatype, int rank, int tag, MPO_Comm comm);
    int checkPrerequisites() override;
    virtual int checkCount(std::string name);
    virtual int checkDatatype();
    virtual int checkRank();
    virtual int checkRankOfSource();
    virtual int checkRankOfDestination();
    virtual int checkRankTooBig();
    virtual int checkTag(std::string name);
    virtual int checkComm();

protected:
    void fields(FieldVisitor& f) override;

    // The usage records of the datatype and the communicator, before the
    // real call.
    void recordUsage();

    int count;
    MPO_Datatype datatype;
    int rank;
    int tag;
    MPO_Comm comm;

private:
    // Under every finding: the communicator's history, then the datatype's.
    int emit(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text);
    auto out();
    bool isReceive() const { return getId() == MPO_CALL_ID_RECV; }
};

// MPI_Send, MPI_Bsend, MPI_Rsend and MPI_Ssend: one call each, alike but
// for the real function (MPI_Bsend's real call is never the span of a call
// that may block: the call table marks it local).
template <MPO_CALL_ID Id, int (*Real)(const void*, int, MPI_Datatype, int, int, MPI_Comm)>
class MPO_BlockingSend : public MPO_Call<MPO_Blocking, Id> {
public:
    MPO_BlockingSend() {}
    MPO_BlockingSend(const void* buf, int count, MPO_Datatype datatype, int dest, int tag, MPO_Comm comm)
        : MPO_Call<MPO_Blocking, Id>(count, datatype, dest, tag, comm), m_buf(buf) {}

    int callNativeMPI() override {
        this->checkPrerequisites();
        this->recordUsage();
        return realBlockingCall(Real, m_buf, this->count, this->datatype, this->rank, this->tag, this->comm);
    }

private:
    const void* m_buf = nullptr;
};

}  // namespace MPO

#endif
