// Base of the handle value types; handles never travel, so their bytes are
// empty.
#ifndef MPO_TYPEOBJECT_H
#define MPO_TYPEOBJECT_H

#include "MPO_Object.h"

namespace MPO {

class MPO_Typeobject : public MPO_Object {
public:
    ~MPO_Typeobject() override {}
    int getFamilyId() const override { return FAMILY_ID_TYPEOBJECT; }
    std::ostream& save(std::ostream& os) const override { return os; }
    std::istream& restore(std::istream& is) override { return is; }
};

}  // namespace MPO

#endif
