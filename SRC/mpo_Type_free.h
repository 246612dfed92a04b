// MPI_Type_free: judges the handle to free; a successful free of a derived
// type takes it out of the registry.
#ifndef MPO_TYPE_FREE_H
#define MPO_TYPE_FREE_H

#include "MPO_Typehandlers.h"

namespace MPO {

class MPO_Type_free : public MPO_Call<MPO_Typehandlers, MPO_CALL_ID_TYPE_FREE> {
public:
    MPO_Type_free() : MPO_Call(MPO_Datatype()), datatype(nullptr) {}
    MPO_Type_free(MPI_Datatype* datatype) : MPO_Call(MPO_Datatype()), datatype(datatype) {}

    int checkPrerequisites() override;
    int checkDatatype() override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;

protected:
    void fields(FieldVisitor& f) override { f.label("*datatype"); }

    MPI_Datatype* datatype;
};

}  // namespace MPO

#endif
