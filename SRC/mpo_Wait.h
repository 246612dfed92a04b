// MPI_Wait.
#ifndef MPO_WAIT_H
#define MPO_WAIT_H

#include "MPO_Completion.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Wait : public MPO_Completion {
public:
    MPO_Wait();
    MPO_Wait(MPI_Request* request, MPI_Status* status);
    ~MPO_Wait() override {}

    int getId() const override { return MPO_CALL_ID_WAIT; }
    std::string getCallname() const override { return callname("MPI_Wait"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    MPI_Status* status;
};

}  // namespace MPO

#endif
