// MPI_Cart_get.
#ifndef MPO_CART_GET_H
#define MPO_CART_GET_H

#include "MPO_Cartesian.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Cart_get : public MPO_Cartesian {
public:
    MPO_Cart_get();
    MPO_Cart_get(MPO_Comm comm, int maxdims, int* dims, int* periods, int* coords);
    ~MPO_Cart_get() override {}

    int getId() const override { return MPO_CALL_ID_CART_GET; }
    std::string getCallname() const override { return callname("MPI_Cart_get"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkMaxDims();

protected:
    int maxdims;
    int* dims;
    int* periods;
    int* coords;
};

}  // namespace MPO

#endif
