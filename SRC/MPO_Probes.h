// Family base of MPI_Probe and MPI_Iprobe.
#ifndef MPO_PROBES_H
#define MPO_PROBES_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Probes : public MPO_Callobject {
public:
    MPO_Probes();
    MPO_Probes(int source, int tag, MPO_Comm comm);
    ~MPO_Probes() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    int checkPrerequisites() override;
    virtual int checkRankOfSource();
    virtual int checkRankOfSourceTooBig();
    virtual int checkTag(std::string name);
    virtual int checkComm();

protected:
    int source;
    int tag;
    MPO_Comm comm;
};

}  // namespace MPO

#endif
