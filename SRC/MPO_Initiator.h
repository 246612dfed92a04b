// Family base of the calls that start a non-blocking or persistent request, and
// their checks.
#ifndef MPO_INITIATOR_H
#define MPO_INITIATOR_H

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
    virtual int checkRequest();

protected:
    int count;
    MPO_Datatype datatype;
    int rank;
    int tag;
    MPO_Comm comm;
    MPI_Request* request;
    KIND_OF_REQUEST kind;
};

}  // namespace MPO

#endif
