// MPI_Cartdim_get.
#ifndef MPO_CARTDIM_GET_H
#define MPO_CARTDIM_GET_H

#include "MPO_Cartesian.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Cartdim_get : public MPO_Cartesian {
public:
    MPO_Cartdim_get();
    MPO_Cartdim_get(MPO_Comm comm, int* ndims);
    ~MPO_Cartdim_get() override {}

    int getId() const override { return MPO_CALL_ID_CARTDIM_GET; }
    std::string getCallname() const override { return callname("MPI_Cartdim_get"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    int* ndims;
};

}  // namespace MPO

#endif
