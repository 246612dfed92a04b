// MPI_Group_translate_ranks.
#ifndef MPO_GROUP_TRANSLATE_RANKS_H
#define MPO_GROUP_TRANSLATE_RANKS_H

#include "MPO_Grouphandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Group_translate_ranks : public MPO_Grouphandler {
public:
    MPO_Group_translate_ranks();
    MPO_Group_translate_ranks(MPO_Group group1, int n, const int* ranks1, MPO_Group group2, int* ranks2);
    ~MPO_Group_translate_ranks() override {}

    int getId() const override { return MPO_CALL_ID_GROUP_TRANSLATE_RANKS; }
    std::string getCallname() const override { return callname("MPI_Group_translate_ranks"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    // Each entry of ranks1 against the size of group1.
    virtual int checkRankArray();

protected:
    int n;
    const int* ranks1;
    int* ranks2;
};

}  // namespace MPO

#endif
