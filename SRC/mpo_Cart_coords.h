// MPI_Cart_coords.
#ifndef MPO_CART_COORDS_H
#define MPO_CART_COORDS_H

#include "MPO_Cartesian.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Cart_coords : public MPO_Cartesian {
public:
    MPO_Cart_coords();
    MPO_Cart_coords(MPO_Comm comm, int rank, int maxdims, int* coords);
    ~MPO_Cart_coords() override {}

    int getId() const override { return MPO_CALL_ID_CART_COORDS; }
    std::string getCallname() const override { return callname("MPI_Cart_coords"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkRank();

protected:
    int rank;
    int maxdims;
    int* coords;
};

}  // namespace MPO

#endif
