// Common root of the point-to-point families.
#ifndef MPO_PT2PT_H
#define MPO_PT2PT_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Pt2Pt : public MPO_Callobject {
public:
    MPO_Pt2Pt() {}
    ~MPO_Pt2Pt() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
};

}  // namespace MPO

#endif
