// MPI_Testany.
#ifndef MPO_TESTANY_H
#define MPO_TESTANY_H

#include "MPO_Tests.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Testany : public MPO_Tests {
public:
    MPO_Testany();
    MPO_Testany(int count, MPI_Request* array_of_requests, int* index, int* flag, MPI_Status* status);
    ~MPO_Testany() override {}

    int getId() const override { return MPO_CALL_ID_TESTANY; }
    std::string getCallname() const override { return callname("MPI_Testany"); }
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
