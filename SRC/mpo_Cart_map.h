// MPI_Cart_map.
#ifndef MPO_CART_MAP_H
#define MPO_CART_MAP_H

#include "MPO_Cartesian.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Cart_map : public MPO_Cartesian {
public:
    MPO_Cart_map();
    MPO_Cart_map(MPO_Comm comm, int ndims, const int* dims, const int* periods, int* newrank);
    ~MPO_Cart_map() override {}

    int getId() const override { return MPO_CALL_ID_CART_MAP; }
    std::string getCallname() const override { return callname("MPI_Cart_map"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int checkPrerequisites() override;
    int checkComm() override;
    virtual int checkTopologyCartNew();

protected:
    int ndims;
    const int* dims;
    const int* periods;
    int* newrank;
};

}  // namespace MPO

#endif
