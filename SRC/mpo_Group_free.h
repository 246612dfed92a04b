// MPI_Group_free: the check of the group to be freed instead of the
// family's, and the reference it gives back to the registry.
#ifndef MPO_GROUP_FREE_H
#define MPO_GROUP_FREE_H

#include "MPO_Grouphandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Group_free : public MPO_Grouphandler {
public:
    MPO_Group_free();
    MPO_Group_free(MPI_Group* group);
    ~MPO_Group_free() override {}

    int getId() const override { return MPO_CALL_ID_GROUP_FREE; }
    std::string getCallname() const override { return callname("MPI_Group_free"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    int checkPrerequisites() override;
    virtual int checkGroupDel();

protected:
    MPI_Group* group;
};

}  // namespace MPO

#endif
