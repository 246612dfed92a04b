// Family base of the blocking sends and MPI_Recv: count, datatype, rank,
// tag and communicator, and their checks.
#ifndef MPO_BLOCKING_H
#define MPO_BLOCKING_H

#include <sstream>
#include <string>

#include "MPO_Pt2Pt.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Blocking : public MPO_Pt2Pt {
public:
    MPO_Blocking();
    MPO_Blocking(int count, MPO_Datatype datatype, int rank, int tag, MPO_Comm comm);
    ~MPO_Blocking() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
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

}  // namespace MPO

#endif
