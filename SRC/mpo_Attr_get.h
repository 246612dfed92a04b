// MPI_Attr_get.
#ifndef MPO_ATTR_GET_H
#define MPO_ATTR_GET_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"

namespace MPO {

class MPO_Attr_get : public MPO_Call<MPO_Callobject, MPO_CALL_ID_ATTR_GET> {
public:
    MPO_Attr_get() : keyval(-1), attribute_val(nullptr), flag(nullptr) {}
    MPO_Attr_get(MPO_Comm comm, int keyval, void* attribute_val, int* flag)
        : comm(comm), keyval(keyval), attribute_val(attribute_val), flag(flag) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkComm();

protected:
    // The two pointers get a name but no value: an address in the client's memory would mean
    // nothing to the server.
    void fields(FieldVisitor& f) override {
        f.wire("comm", comm); f.wire("keyval", keyval); f.label("*attribute_val"); f.label("*flag");
    }

    MPO_Comm comm;
    int keyval;
    // In C this is the address of a pointer variable, which the library fills in when the key has
    // a value.
    void* attribute_val;
    int* flag;
};

}  // namespace MPO

#endif
