// MPI_Group_range_excl.
#ifndef MPO_GROUP_RANGE_EXCL_H
#define MPO_GROUP_RANGE_EXCL_H

#include "MPO_Groupconstructor.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Group_range_excl : public MPO_Groupconstructor {
public:
    MPO_Group_range_excl();
    MPO_Group_range_excl(MPO_Group group, int n, int (*ranges)[3], MPI_Group* newgroup);
    ~MPO_Group_range_excl() override {}

    int getId() const override { return MPO_CALL_ID_GROUP_RANGE_EXCL; }
    std::string getCallname() const override { return callname("MPI_Group_range_excl"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int checkPrerequisites2() override;

protected:
    int n;
    int (*ranges)[3];
};

}  // namespace MPO

#endif
