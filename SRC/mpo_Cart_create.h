// MPI_Cart_create.
#ifndef MPO_CART_CREATE_H
#define MPO_CART_CREATE_H

#include "MPO_Cartesian.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Cart_create : public MPO_Cartesian {
public:
    MPO_Cart_create();
    MPO_Cart_create(MPO_Comm comm_old, int ndims, const int* dims, const int* periods, int reorder, MPI_Comm* comm_cart);
    ~MPO_Cart_create() override {}

    int getId() const override { return MPO_CALL_ID_CART_CREATE; }
    std::string getCallname() const override { return callname("MPI_Cart_create"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    int checkPrerequisites() override;
    int checkComm() override;
    virtual int checkTopologyCartNew();

protected:
    int ndims;
    const int* dims;
    const int* periods;
    int reorder;
    MPI_Comm* comm_cart;
};

}  // namespace MPO

#endif
