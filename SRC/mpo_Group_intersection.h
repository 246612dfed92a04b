// MPI_Group_intersection.
#ifndef MPO_GROUP_INTERSECTION_H
#define MPO_GROUP_INTERSECTION_H

#include "MPO_Groupconstructor.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Group_intersection : public MPO_Groupconstructor {
public:
    MPO_Group_intersection();
    MPO_Group_intersection(MPO_Group group1, MPO_Group group2, MPI_Group* newgroup);
    ~MPO_Group_intersection() override {}

    int getId() const override { return MPO_CALL_ID_GROUP_INTERSECTION; }
    std::string getCallname() const override { return callname("MPI_Group_intersection"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
};

}  // namespace MPO

#endif
