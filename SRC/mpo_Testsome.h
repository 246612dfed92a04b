// MPI_Testsome.
#ifndef MPO_TESTSOME_H
#define MPO_TESTSOME_H

#include "MPO_Tests.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Testsome : public MPO_Tests {
public:
    MPO_Testsome();
    MPO_Testsome(int incount, MPI_Request* array_of_requests, int* outcount, int* array_of_indices, MPI_Status* array_of_statuses);
    ~MPO_Testsome() override {}

    int getId() const override { return MPO_CALL_ID_TESTSOME; }
    std::string getCallname() const override { return callname("MPI_Testsome"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    int* array_of_indices;
    MPI_Status* array_of_statuses;
};

}  // namespace MPO

#endif
