// MPI_Comm_rank.
#ifndef MPO_COMM_RANK_H
#define MPO_COMM_RANK_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Comm_rank : public MPO_Communicatorhandler {
public:
    MPO_Comm_rank();
    MPO_Comm_rank(MPO_Comm comm, int* rank);
    ~MPO_Comm_rank() override {}

    int getId() const override { return MPO_CALL_ID_COMM_RANK; }
    std::string getCallname() const override { return callname("MPI_Comm_rank"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    int* rank;
};

}  // namespace MPO

#endif
