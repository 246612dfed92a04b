// MPI_Type_contiguous: the family's count and old-type checks and nothing more.
#ifndef MPO_TYPE_CONTIGUOUS_H
#define MPO_TYPE_CONTIGUOUS_H

#include "MPO_Typeconstructors.h"

namespace MPO {

class MPO_Type_contiguous : public MPO_Call<MPO_Typeconstructors, MPO_CALL_ID_TYPE_CONTIGUOUS> {
public:
    MPO_Type_contiguous() {}
    MPO_Type_contiguous(int count, MPO_Datatype oldtype, MPI_Datatype* newtype) : MPO_Call(count, oldtype, newtype) {}

    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.wire("count", count); f.wire("oldtype", oldtype); f.label("*newtype"); }
};

}  // namespace MPO

#endif
