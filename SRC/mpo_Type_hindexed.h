// MPI_Type_hindexed: as MPI_Type_indexed with byte displacements.
#ifndef MPO_TYPE_HINDEXED_H
#define MPO_TYPE_HINDEXED_H

#include "MPO_Typeconstructors.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Type_hindexed : public MPO_Typeconstructors {
public:
    MPO_Type_hindexed();
    MPO_Type_hindexed(int count, int* array_of_blocklengths, MPI_Aint* array_of_displacements, MPO_Datatype oldtype, MPI_Datatype* newtype);
    ~MPO_Type_hindexed() override {}

    int getId() const override { return MPO_CALL_ID_TYPE_HINDEXED; }
    std::string getCallname() const override { return callname("MPI_Type_hindexed"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkBlocklengthArray();

protected:
    int* array_of_blocklengths;
    MPI_Aint* array_of_displacements;
    MPI_Datatype* newtype;
};

}  // namespace MPO

#endif
