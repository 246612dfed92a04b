// MPI_Type_commit: judges whether the handle may be committed and makes an
// uncommitted derived type usable for communication.
#ifndef MPO_TYPE_COMMIT_H
#define MPO_TYPE_COMMIT_H

#include "MPO_Typehandlers.h"

namespace MPO {

class MPO_Type_commit : public MPO_Call<MPO_Typehandlers, MPO_CALL_ID_TYPE_COMMIT> {
public:
    MPO_Type_commit() : MPO_Call(MPO_Datatype()), datatype(nullptr) {}
    MPO_Type_commit(MPI_Datatype* datatype) : MPO_Call(MPO_Datatype()), datatype(datatype) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkDatatypeCommitted();

protected:
    void fields(FieldVisitor& f) override { f.label("*datatype"); }

    MPI_Datatype* datatype;
};

}  // namespace MPO

#endif
