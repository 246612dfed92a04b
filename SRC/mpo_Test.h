// MPI_Test.
#ifndef MPO_TEST_H
#define MPO_TEST_H

#include "MPO_Tests.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Test : public MPO_Tests {
public:
    MPO_Test();
    MPO_Test(MPI_Request* request, int* flag, MPI_Status* status);
    ~MPO_Test() override {}

    int getId() const override { return MPO_CALL_ID_TEST; }
    std::string getCallname() const override { return callname("MPI_Test"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    MPI_Status* status;
};

}  // namespace MPO

#endif
