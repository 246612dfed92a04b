// MPI_Type_struct: its element types, not a base old type, are judged, one
// by one; any of them may be uncommitted, MPI_LB or MPI_UB.
#ifndef MPO_TYPE_STRUCT_H
#define MPO_TYPE_STRUCT_H

#include "MPO_Typeconstructors.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Type_struct : public MPO_Typeconstructors {
public:
    MPO_Type_struct();
    MPO_Type_struct(int count, int* array_of_blocklengths, MPI_Aint* array_of_displacements, MPI_Datatype* array_of_types, MPI_Datatype* newtype);
    ~MPO_Type_struct() override {}

    int getId() const override { return MPO_CALL_ID_TYPE_STRUCT; }
    std::string getCallname() const override { return callname("MPI_Type_struct"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkPrerequisites2();
    virtual int checkBlocklengthArray();
    virtual int checkDatatypeArrayTypeStruct();

protected:
    int* array_of_blocklengths;
    MPI_Aint* array_of_displacements;
    MPI_Datatype* array_of_types;
    MPI_Datatype* newtype;
};

}  // namespace MPO

#endif
