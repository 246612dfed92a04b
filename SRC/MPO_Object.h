// Interface of everything that can cross the client-server channel.
#ifndef MPO_OBJECT_H
#define MPO_OBJECT_H

#include <istream>
#include <ostream>

#include "MPO_Space.h"

namespace MPO {

// The family id and the id together tell which kind of object is sent, and save and restore carry
// its content.
class MPO_Object : public MPO_Space {
public:
    ~MPO_Object() override {}
    virtual int getFamilyId() const = 0;
    virtual int getId() const = 0;
    virtual std::ostream& debugout(std::ostream& os) const = 0;
    virtual std::ostream& save(std::ostream& os) const = 0;
    virtual std::istream& restore(std::istream& is) = 0;
};

// Goes through the virtual debugout, so an object prints as its real type.
inline std::ostream& operator<<(std::ostream& os, const MPO_Object& obj) { return obj.debugout(os); }

}  // namespace MPO

#endif
