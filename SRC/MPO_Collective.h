// Family base of the fourteen collective calls and their checks.
#ifndef MPO_COLLECTIVE_H
#define MPO_COLLECTIVE_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Collective : public MPO_Callobject {
public:
    MPO_Collective();
    MPO_Collective(MPO_Comm comm);
    ~MPO_Collective() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    int checkPrerequisites() override;
    virtual int checkComm();
    virtual int checkCount(int count, std::string name);
    virtual int checkCountArray(const int* counts, std::string name);
    virtual int checkDatatypeSendRecv(int count, MPO_Datatype datatype, KIND_OF_COUNT countKind, KIND_OF_COLLECTIVE_CALL callKind);
    virtual int checkRoot(int root);
    virtual int checkOp(MPO_Op op);

protected:
    MPO_Comm comm;
};

}  // namespace MPO

#endif
