// MPI_Barrier.
#ifndef MPO_BARRIER_H
#define MPO_BARRIER_H

#include "MPO_Collective.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Barrier : public MPO_Collective {
public:
    MPO_Barrier();
    MPO_Barrier(MPO_Comm comm);
    ~MPO_Barrier() override {}

    int getId() const override { return MPO_CALL_ID_BARRIER; }
    std::string getCallname() const override { return callname("MPI_Barrier"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
};

}  // namespace MPO

#endif
