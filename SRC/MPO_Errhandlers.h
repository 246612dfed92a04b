// Family base of the error-handler and error-code calls.
#ifndef MPO_ERRHANDLERS_H
#define MPO_ERRHANDLERS_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Errhandlers : public MPO_Callobject {
public:
    MPO_Errhandlers() {}
    ~MPO_Errhandlers() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
};

}  // namespace MPO

#endif
