// MPI_Attr_put.
#ifndef MPO_ATTR_PUT_H
#define MPO_ATTR_PUT_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"

namespace MPO {

class MPO_Attr_put : public MPO_Call<MPO_Callobject, MPO_CALL_ID_ATTR_PUT> {
public:
    MPO_Attr_put() : keyval(-1), attribute_val(nullptr) {}
    MPO_Attr_put(MPO_Comm comm, int keyval, void* attribute_val)
        : comm(comm), keyval(keyval), attribute_val(attribute_val) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkComm();

protected:
    // The attribute value is named only, as a pointer has no meaning outside the process that owns
    // it.
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.wire("keyval", keyval); f.label("*attribute_val"); }

    MPO_Comm comm;
    int keyval;
    // MPI stores this pointer itself, not what it points to, so the target must stay valid for as
    // long as the attribute is read.
    void* attribute_val;
};

}  // namespace MPO

#endif
