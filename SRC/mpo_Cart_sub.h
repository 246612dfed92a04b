// MPI_Cart_sub.
#ifndef MPO_CART_SUB_H
#define MPO_CART_SUB_H

#include "MPO_Cartesian.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Cart_sub : public MPO_Cartesian {
public:
    MPO_Cart_sub();
    MPO_Cart_sub(MPO_Comm comm, const int* remain_dims, MPI_Comm* newcomm);
    ~MPO_Cart_sub() override {}

    int getId() const override { return MPO_CALL_ID_CART_SUB; }
    std::string getCallname() const override { return callname("MPI_Cart_sub"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;

protected:
    const int* remain_dims;
    MPI_Comm* newcomm;
};

}  // namespace MPO

#endif
