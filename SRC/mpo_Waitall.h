// MPI_Waitall.
#ifndef MPO_WAITALL_H
#define MPO_WAITALL_H

#include "MPO_Completion.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Waitall : public MPO_Completion {
public:
    MPO_Waitall();
    MPO_Waitall(int count, MPI_Request* array_of_requests, MPI_Status* array_of_statuses);
    ~MPO_Waitall() override {}

    int getId() const override { return MPO_CALL_ID_WAITALL; }
    std::string getCallname() const override { return callname("MPI_Waitall"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    MPI_Status* array_of_statuses;
};

}  // namespace MPO

#endif
