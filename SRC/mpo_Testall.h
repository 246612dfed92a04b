// MPI_Testall.
#ifndef MPO_TESTALL_H
#define MPO_TESTALL_H

#include "MPO_Tests.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Testall : public MPO_Tests {
public:
    MPO_Testall();
    MPO_Testall(int count, MPI_Request* array_of_requests, int* flag, MPI_Status* array_of_statuses);
    ~MPO_Testall() override {}

    int getId() const override { return MPO_CALL_ID_TESTALL; }
    std::string getCallname() const override { return callname("MPI_Testall"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    MPI_Status* array_of_statuses;
};

}  // namespace MPO

#endif
