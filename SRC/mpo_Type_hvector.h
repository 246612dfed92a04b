// MPI_Type_hvector: as MPI_Type_vector with a byte stride, 8 bytes on the wire.
#ifndef MPO_TYPE_HVECTOR_H
#define MPO_TYPE_HVECTOR_H

#include "MPO_Typeconstructors.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Type_hvector : public MPO_Typeconstructors {
public:
    MPO_Type_hvector();
    MPO_Type_hvector(int count, int blocklength, MPI_Aint stride, MPO_Datatype oldtype, MPI_Datatype* newtype);
    ~MPO_Type_hvector() override {}

    int getId() const override { return MPO_CALL_ID_TYPE_HVECTOR; }
    std::string getCallname() const override { return callname("MPI_Type_hvector"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkBlocklength();

protected:
    int blocklength;
    MPI_Aint stride;
    MPI_Datatype* newtype;
};

}  // namespace MPO

#endif
