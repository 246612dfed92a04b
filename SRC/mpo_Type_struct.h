// MPI_Type_struct: its element types, not a base old type, are judged, one
// by one; any of them may be uncommitted, MPI_LB or MPI_UB.
#ifndef MPO_TYPE_STRUCT_H
#define MPO_TYPE_STRUCT_H

#include "MPO_Typeconstructors.h"

namespace MPO {

class MPO_Type_struct : public MPO_Call<MPO_Typeconstructors, MPO_CALL_ID_TYPE_STRUCT> {
public:
    MPO_Type_struct() {}
    MPO_Type_struct(int count, int* array_of_blocklengths, MPI_Aint* array_of_displacements,
                    MPI_Datatype* array_of_types, MPI_Datatype* newtype)
        : MPO_Call(count, MPO_Datatype(), newtype), array_of_blocklengths(array_of_blocklengths),
          array_of_displacements(array_of_displacements), array_of_types(array_of_types) {}

    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkPrerequisites2();
    virtual int checkBlocklengthArray();
    virtual int checkDatatypeArrayTypeStruct();

protected:
    void fields(FieldVisitor& f) override {
        f.wire("count", count); f.label("*array_of_blocklengths"); f.label("*array_of_displacements");
        f.label("*array_of_types"); f.label("*newtype");
    }

    int* array_of_blocklengths = nullptr;
    MPI_Aint* array_of_displacements = nullptr;
    MPI_Datatype* array_of_types = nullptr;
};

}  // namespace MPO

#endif
