// MPI_Cart_shift.
#ifndef MPO_CART_SHIFT_H
#define MPO_CART_SHIFT_H

#include "MPO_Cartesian.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Cart_shift : public MPO_Cartesian {
public:
    MPO_Cart_shift();
    MPO_Cart_shift(MPO_Comm comm, int direction, int disp, int* rank_source, int* rank_dest);
    ~MPO_Cart_shift() override {}

    int getId() const override { return MPO_CALL_ID_CART_SHIFT; }
    std::string getCallname() const override { return callname("MPI_Cart_shift"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkDirection();

protected:
    int direction;
    int disp;
    int* rank_source;
    int* rank_dest;
};

}  // namespace MPO

#endif
