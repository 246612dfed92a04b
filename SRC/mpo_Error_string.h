// MPI_Error_string: the error code is echoed as errcode.
#ifndef MPO_ERROR_STRING_H
#define MPO_ERROR_STRING_H

#include "MPO_Errhandlers.h"

namespace MPO {

// Adds the two outputs to the error code that the base holds.
class MPO_Error_string : public MPO_Call<MPO_Errorcodes, MPO_CALL_ID_ERROR_STRING> {
public:
    MPO_Error_string() {}
    MPO_Error_string(int errorcode, char* string, int* resultlen)
        : MPO_Call(errorcode), string(string), resultlen(resultlen) {}

    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.wire("errcode", errorcode); f.label("*string"); f.label("*resultlen"); }

    // The caller's buffer, which MPI requires to have room for MPI_MAX_ERROR_STRING characters.
    char* string = nullptr;
    // Receives the length of the text, without its terminating null.
    int* resultlen = nullptr;
};

}  // namespace MPO

#endif
