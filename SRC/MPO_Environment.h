// Family base of the start-up, initialisation-query and shutdown calls.
#ifndef MPO_ENVIRONMENT_H
#define MPO_ENVIRONMENT_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Environment : public MPO_Callobject {
public:
    MPO_Environment() {}
    ~MPO_Environment() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
};

}  // namespace MPO

#endif
