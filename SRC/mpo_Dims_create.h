// MPI_Dims_create.
#ifndef MPO_DIMS_CREATE_H
#define MPO_DIMS_CREATE_H

#include "MPO_Cartesian.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Dims_create : public MPO_Cartesian {
public:
    MPO_Dims_create();
    MPO_Dims_create(int nnodes, int ndims, int* dims);
    ~MPO_Dims_create() override {}

    int getId() const override { return MPO_CALL_ID_DIMS_CREATE; }
    std::string getCallname() const override { return callname("MPI_Dims_create"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int checkPrerequisites() override;
    virtual int checkDimsArray();

protected:
    int nnodes;
    int ndims;
    int* dims;
};

}  // namespace MPO

#endif
