// Family base of the group queries and MPI_Group_free: the check of their
// groups and the record of their use.
#ifndef MPO_GROUPHANDLER_H
#define MPO_GROUPHANDLER_H

#include "MPO_Callobject.h"
#include "MPO_Group.h"

namespace MPO {

class MPO_Grouphandler : public MPO_Callobject {
public:
    MPO_Grouphandler() {}
    MPO_Grouphandler(MPO_Group group1, MPO_Group group2, int numGroups)
        : group1(group1), group2(group2), numGroups(numGroups) {}
    int checkPrerequisites() override;
    virtual int checkGroup(int which);
    virtual int checkGroup2(int which);

protected:
    // The use of the call's groups, before the real call.
    void recordUsage();

    MPO_Group group1;
    MPO_Group group2;
    int numGroups = -1;
};

// MPI_Group_rank and MPI_Group_size: one group in, one integer out; alike
// but for the real function and the name of what it returns.
template <MPO_CALL_ID Id, int (*Real)(MPI_Group, int*)>
class MPO_GroupQuery : public MPO_Call<MPO_Grouphandler, Id> {
public:
    MPO_GroupQuery() {}
    MPO_GroupQuery(MPO_Group group, int* value) : MPO_Call<MPO_Grouphandler, Id>(group, MPO_Group(), 1), m_value(value) {}

    int callNativeMPI() override {
        this->checkPrerequisites();
        this->recordUsage();
        return Real(this->group1, m_value);
    }

protected:
    void fields(FieldVisitor& f) override {
        f.wire("group", this->group1);
        f.label(Id == MPO_CALL_ID_GROUP_RANK ? "*rank" : "*size");
    }

private:
    int* m_value = nullptr;
};

}  // namespace MPO

#endif
