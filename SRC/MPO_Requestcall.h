// Common root of the request families.
#ifndef MPO_REQUESTCALL_H
#define MPO_REQUESTCALL_H

#include <string>

#include "MPO_Pt2Pt.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Requestcall : public MPO_Pt2Pt {
public:
    MPO_Requestcall() {}
    ~MPO_Requestcall() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
};

}  // namespace MPO

#endif
