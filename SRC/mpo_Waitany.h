// MPI_Waitany.
#ifndef MPO_WAITANY_H
#define MPO_WAITANY_H

#include "MPO_Completion.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Waitany : public MPO_Completion {
public:
    MPO_Waitany();
    MPO_Waitany(int count, MPI_Request* array_of_requests, int* index, MPI_Status* status);
    ~MPO_Waitany() override {}

    int getId() const override { return MPO_CALL_ID_WAITANY; }
    std::string getCallname() const override { return callname("MPI_Waitany"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    int* index;
    MPI_Status* status;
};

}  // namespace MPO

#endif
