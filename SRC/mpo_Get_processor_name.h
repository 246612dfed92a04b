// MPI_Get_processor_name.
#ifndef MPO_GET_PROCESSOR_NAME_H
#define MPO_GET_PROCESSOR_NAME_H

#include "MPO_Callobject.h"

namespace MPO {

// Both arguments are outputs, so nothing is judged before the real call and the check returns 0.
class MPO_Get_processor_name : public MPO_Call<MPO_Callobject, MPO_CALL_ID_GET_PROCESSOR_NAME> {
public:
    MPO_Get_processor_name() : name(nullptr), resultlen(nullptr) {}
    MPO_Get_processor_name(char* name, int* resultlen) : name(name), resultlen(resultlen) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.label("*name"); f.label("*resultlen"); }

    // The caller's buffer, which MPI requires to have room for MPI_MAX_PROCESSOR_NAME characters.
    char* name;
    int* resultlen;
};

}  // namespace MPO

#endif
