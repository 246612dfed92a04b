// MPI_Type_vector: also one block length; the stride is not judged.
#ifndef MPO_TYPE_VECTOR_H
#define MPO_TYPE_VECTOR_H

#include "MPO_Typeconstructors.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Type_vector : public MPO_Typeconstructors {
public:
    MPO_Type_vector();
    MPO_Type_vector(int count, int blocklength, int stride, MPO_Datatype oldtype, MPI_Datatype* newtype);
    ~MPO_Type_vector() override {}

    int getId() const override { return MPO_CALL_ID_TYPE_VECTOR; }
    std::string getCallname() const override { return callname("MPI_Type_vector"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkBlocklength();

protected:
    int blocklength;
    int stride;
    MPI_Datatype* newtype;
};

}  // namespace MPO

#endif
