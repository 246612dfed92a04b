// Family base of the calls that make a new group: the check of their input
// groups, of a rank list and of a triplet list, and the registration of
// the group a call handed out.
#ifndef MPO_GROUPCONSTRUCTOR_H
#define MPO_GROUPCONSTRUCTOR_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Checks.h"
#include "MPO_Group.h"

namespace MPO {

class MPO_Groupconstructor : public MPO_Callobject {
public:
    MPO_Groupconstructor() {}
    MPO_Groupconstructor(MPO_Group group1, MPO_Group group2, MPI_Group* newgroup, int numGroups)
        : group1(group1), group2(group2), newgroup(newgroup), numGroups(numGroups) {}
    int checkPrerequisites() override;
    virtual int checkGroup(int which);
    virtual int checkGroup2(int which);
    virtual int insertGroup();
    // The group that a successful call handed out enters the registry.
    int followHandles(const RealFunction& real) override;
    // The checks of a call's further arguments (rank and triplet lists).
    virtual int checkPrerequisites2() { return 0; }
    // The variable that receives the new group.
    int checkNewgroup();

    // A group that a call handed out counts one more reference of it.  The
    // first reference of a group records its creation at where and returns
    // true; a further one (this MPI hands out one handle again and again)
    // is recorded as a use.  MPI_GROUP_NULL enters nothing; the predefined
    // MPI_GROUP_EMPTY counts its reference but is never recorded as
    // created.  Shared with the calls that pass through and with
    // MPI_Comm_remote_group.
    static bool enterCreated(const MPI_Group* newgroup, const MPO_SourceLocation& where);

protected:
    // The count check of n, named countName; a zero count's warning ends
    // with remark.  Returns 20, 22 or 0.
    int checkCountGroup(int n, const std::string& countName, const std::string& remark);
    // The check of the rank list of MPI_Group_incl and MPI_Group_excl
    // against group1.  Returns 1.
    int checkRankArray(int n, const int* ranks);
    // The count check of MPI_Group_incl and MPI_Group_excl (a zero count's
    // warning ends with remark), then their rank list's.
    int checkRankList(int n, const int* ranks, const std::string& remark);
    // The check of the triplet list of MPI_Group_range_incl and
    // MPI_Group_range_excl against group1.  Returns the code of the last
    // finding, or 0.
    int checkRangeArray(int n, const int (*ranges)[3]);
    // This library reads the triplets without testing for null: the two
    // calls then return checks::refuseArgument() in place of the real call.
    static bool rangesRefused(int n, const int (*ranges)[3]) { return n > 0 && !ranges; }
    // The use of the input groups, before the real call.
    void recordUsage();

    MPO_Group group1;
    MPO_Group group2;
    MPI_Group* newgroup = nullptr;
    int numGroups = -1;
};

// MPI_Group_union, MPI_Group_intersection and MPI_Group_difference: two
// groups in, one out; alike but for the real function.
template <MPO_CALL_ID Id, int (*Real)(MPI_Group, MPI_Group, MPI_Group*)>
class MPO_GroupSetCall : public MPO_Call<MPO_Groupconstructor, Id> {
public:
    MPO_GroupSetCall() {}
    MPO_GroupSetCall(MPO_Group group1, MPO_Group group2, MPI_Group* newgroup)
        : MPO_Call<MPO_Groupconstructor, Id>(group1, group2, newgroup, 2) {}

    int callNativeMPI() override {
        this->checkPrerequisites();
        this->recordUsage();
        return this->followHandles([&] { return Real(this->group1, this->group2, this->newgroup); });
    }

protected:
    void fields(FieldVisitor& f) override {
        f.wire("group1", this->group1); f.wire("group2", this->group2); f.label("*newgroup");
    }
};

// MPI_Group_incl and MPI_Group_excl: a group and a list of its ranks; alike
// but for the real function and the remark of a zero count's warning.
template <MPO_CALL_ID Id, int (*Real)(MPI_Group, int, const int*, MPI_Group*), const std::string& Remark>
class MPO_GroupRanksCall : public MPO_Call<MPO_Groupconstructor, Id> {
public:
    MPO_GroupRanksCall() {}
    MPO_GroupRanksCall(MPO_Group group, int n, const int* ranks, MPI_Group* newgroup)
        : MPO_Call<MPO_Groupconstructor, Id>(group, MPO_Group(), newgroup, 1), n(n), ranks(ranks) {}

    int callNativeMPI() override {
        this->checkPrerequisites();
        checkPrerequisites2();
        this->recordUsage();
        return this->followHandles([&] { return Real(this->group1, n, ranks, this->newgroup); });
    }
    int checkPrerequisites2() override {
        this->checkRankList(n, ranks, Remark);
        return 0;
    }

protected:
    void fields(FieldVisitor& f) override {
        f.wire("group", this->group1); f.wire("n", n); f.label("*ranks"); f.label("*newgroup");
    }

    int n = -1;
    const int* ranks = nullptr;
};

// MPI_Group_range_incl and MPI_Group_range_excl: a group and a list of rank
// triplets; alike but for the real function.
template <MPO_CALL_ID Id, int (*Real)(MPI_Group, int, int (*)[3], MPI_Group*)>
class MPO_GroupRangesCall : public MPO_Call<MPO_Groupconstructor, Id> {
public:
    MPO_GroupRangesCall() {}
    MPO_GroupRangesCall(MPO_Group group, int n, int (*ranges)[3], MPI_Group* newgroup)
        : MPO_Call<MPO_Groupconstructor, Id>(group, MPO_Group(), newgroup, 1), n(n), ranges(ranges) {}

    int callNativeMPI() override {
        this->checkPrerequisites();
        checkPrerequisites2();
        this->recordUsage();
        if (this->rangesRefused(n, ranges)) return checks::refuseArgument();
        return this->followHandles([&] { return Real(this->group1, n, ranges, this->newgroup); });
    }
    int checkPrerequisites2() override {
        this->checkRangeArray(n, ranges);
        return 0;
    }

protected:
    void fields(FieldVisitor& f) override {
        f.wire("group", this->group1); f.wire("n", n); f.label("ranges[][3]"); f.label("*newgroup");
    }

    int n = -1;
    int (*ranges)[3] = nullptr;
};

}  // namespace MPO

#endif
