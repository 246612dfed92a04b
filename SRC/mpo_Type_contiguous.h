// MPI_Type_contiguous: the family's count and old-type checks and nothing more.
#ifndef MPO_TYPE_CONTIGUOUS_H
#define MPO_TYPE_CONTIGUOUS_H

#include "MPO_Typeconstructors.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Type_contiguous : public MPO_Typeconstructors {
public:
    MPO_Type_contiguous();
    MPO_Type_contiguous(int count, MPO_Datatype oldtype, MPI_Datatype* newtype);
    ~MPO_Type_contiguous() override {}

    int getId() const override { return MPO_CALL_ID_TYPE_CONTIGUOUS; }
    std::string getCallname() const override { return callname("MPI_Type_contiguous"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;

protected:
    MPI_Datatype* newtype;
};

}  // namespace MPO

#endif
