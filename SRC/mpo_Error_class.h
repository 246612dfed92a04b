// MPI_Error_class.
#ifndef MPO_ERROR_CLASS_H
#define MPO_ERROR_CLASS_H

#include "MPO_Errhandlers.h"

namespace MPO {

// The base holds the error code and brings the check; only the output pointer is added here.
class MPO_Error_class : public MPO_Call<MPO_Errorcodes, MPO_CALL_ID_ERROR_CLASS> {
public:
    MPO_Error_class() {}
    MPO_Error_class(int errorcode, int* errorclass) : MPO_Call(errorcode), errorclass(errorclass) {}

    int callNativeMPI() override;

protected:
    // errorclass has no value before the real call, so it is named only.
    void fields(FieldVisitor& f) override { f.wire("errorcode", errorcode); f.label("*errorclass"); }

    int* errorclass = nullptr;
};

}  // namespace MPO

#endif
