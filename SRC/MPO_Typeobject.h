// Base of the handle value types.  A handle itself never travels (it is an
// address in the sending process); each type sends a 4-byte identity in
// its place among a call's fields, enough for the server to name it.
#ifndef MPO_TYPEOBJECT_H
#define MPO_TYPEOBJECT_H

#include "MPO_Object.h"

namespace MPO {

// On the server, a restored handle that stands for one the client made
// itself: a value that no MPI object has, printed with the fallback name of
// its kind and never handed to the library.
template <class Handle>
Handle madeByClient() {
    static char marker;
    return reinterpret_cast<Handle>(&marker);
}

class MPO_Typeobject : public MPO_Object {
public:
    ~MPO_Typeobject() override {}
    int getFamilyId() const override { return FAMILY_ID_TYPEOBJECT; }
};

}  // namespace MPO

#endif
