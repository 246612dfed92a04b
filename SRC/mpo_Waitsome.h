// MPI_Waitsome.
#ifndef MPO_WAITSOME_H
#define MPO_WAITSOME_H

#include "MPO_Completion.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Waitsome : public MPO_Completion {
public:
    MPO_Waitsome();
    MPO_Waitsome(int incount, MPI_Request* array_of_requests, int* outcount, int* array_of_indices, MPI_Status* array_of_statuses);
    ~MPO_Waitsome() override {}

    int getId() const override { return MPO_CALL_ID_WAITSOME; }
    std::string getCallname() const override { return callname("MPI_Waitsome"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    int* outcount;
    int* array_of_indices;
    MPI_Status* array_of_statuses;
};

}  // namespace MPO

#endif
