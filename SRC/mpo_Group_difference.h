// MPI_Group_difference.
#ifndef MPO_GROUP_DIFFERENCE_H
#define MPO_GROUP_DIFFERENCE_H

#include "MPO_Groupconstructor.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Group_difference : public MPO_Groupconstructor {
public:
    MPO_Group_difference();
    MPO_Group_difference(MPO_Group group1, MPO_Group group2, MPI_Group* newgroup);
    ~MPO_Group_difference() override {}

    int getId() const override { return MPO_CALL_ID_GROUP_DIFFERENCE; }
    std::string getCallname() const override { return callname("MPI_Group_difference"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
};

}  // namespace MPO

#endif
