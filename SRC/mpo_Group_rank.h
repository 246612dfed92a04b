// MPI_Group_rank.
#ifndef MPO_GROUP_RANK_H
#define MPO_GROUP_RANK_H

#include "MPO_Grouphandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Group_rank : public MPO_Grouphandler {
public:
    MPO_Group_rank();
    MPO_Group_rank(MPO_Group group, int* rank);
    ~MPO_Group_rank() override {}

    int getId() const override { return MPO_CALL_ID_GROUP_RANK; }
    std::string getCallname() const override { return callname("MPI_Group_rank"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    int* rank;
};

}  // namespace MPO

#endif
