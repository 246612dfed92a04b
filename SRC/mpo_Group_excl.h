// MPI_Group_excl.
#ifndef MPO_GROUP_EXCL_H
#define MPO_GROUP_EXCL_H

#include "MPO_Groupconstructor.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Group_excl : public MPO_Groupconstructor {
public:
    MPO_Group_excl();
    MPO_Group_excl(MPO_Group group, int n, const int* ranks, MPI_Group* newgroup);
    ~MPO_Group_excl() override {}

    int getId() const override { return MPO_CALL_ID_GROUP_EXCL; }
    std::string getCallname() const override { return callname("MPI_Group_excl"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int checkPrerequisites2() override;

protected:
    int n;
    const int* ranks;
};

}  // namespace MPO

#endif
