// MPI_Type_indexed: also count block lengths and the displacement array.
#ifndef MPO_TYPE_INDEXED_H
#define MPO_TYPE_INDEXED_H

#include "MPO_Typeconstructors.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Type_indexed : public MPO_Typeconstructors {
public:
    MPO_Type_indexed();
    MPO_Type_indexed(int count, const int* array_of_blocklengths, const int* array_of_displacements, MPO_Datatype oldtype, MPI_Datatype* newtype);
    ~MPO_Type_indexed() override {}

    int getId() const override { return MPO_CALL_ID_TYPE_INDEXED; }
    std::string getCallname() const override { return callname("MPI_Type_indexed"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkBlocklengthArray();

protected:
    const int* array_of_blocklengths;
    const int* array_of_displacements;
    MPI_Datatype* newtype;
};

}  // namespace MPO

#endif
