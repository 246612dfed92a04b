// MPI_Group_free: the check of the group to be freed instead of the
// family's, and the reference it gives back to the registry.
#ifndef MPO_GROUP_FREE_H
#define MPO_GROUP_FREE_H

#include "MPO_Grouphandler.h"

namespace MPO {

class MPO_Group_free : public MPO_Call<MPO_Grouphandler, MPO_CALL_ID_GROUP_FREE> {
public:
    MPO_Group_free() : group(nullptr) {}
    MPO_Group_free(MPI_Group* group) : group(group) {}

    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    int checkPrerequisites() override {
        checkGroupDel();
        return 0;
    }
    virtual int checkGroupDel();

protected:
    void fields(FieldVisitor& f) override { f.label("*group"); }

    MPI_Group* group;
};

}  // namespace MPO

#endif
