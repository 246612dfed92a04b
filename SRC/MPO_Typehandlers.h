// Family base of the calls that commit, free or query one datatype.
#ifndef MPO_TYPEHANDLERS_H
#define MPO_TYPEHANDLERS_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Typehandlers : public MPO_Callobject {
public:
    MPO_Typehandlers();
    MPO_Typehandlers(MPO_Datatype datatype);
    ~MPO_Typehandlers() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    int checkPrerequisites() override;
    virtual int checkDatatype();

protected:
    MPO_Datatype datatype;
};

}  // namespace MPO

#endif
