// MPI_Type_extent: a query that records its datatype's use and checks nothing.
#ifndef MPO_TYPE_EXTENT_H
#define MPO_TYPE_EXTENT_H

#include "MPO_Typehandlers.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Type_extent : public MPO_Typehandlers {
public:
    MPO_Type_extent();
    MPO_Type_extent(MPO_Datatype datatype, MPI_Aint* extent);
    ~MPO_Type_extent() override {}

    int getId() const override { return MPO_CALL_ID_TYPE_EXTENT; }
    std::string getCallname() const override { return callname("MPI_Type_extent"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    MPI_Aint* extent;
};

}  // namespace MPO

#endif
