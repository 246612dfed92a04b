// MPI_Cart_rank.
#ifndef MPO_CART_RANK_H
#define MPO_CART_RANK_H

#include "MPO_Cartesian.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Cart_rank : public MPO_Cartesian {
public:
    MPO_Cart_rank();
    MPO_Cart_rank(MPO_Comm comm, const int* coords, int* rank);
    ~MPO_Cart_rank() override {}

    int getId() const override { return MPO_CALL_ID_CART_RANK; }
    std::string getCallname() const override { return callname("MPI_Cart_rank"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkCoordinates();

protected:
    const int* coords;
    int* rank;
};

}  // namespace MPO

#endif
