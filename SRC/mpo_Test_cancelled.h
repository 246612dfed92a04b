// MPI_Test_cancelled.
#ifndef MPO_TEST_CANCELLED_H
#define MPO_TEST_CANCELLED_H

#include "MPO_Completion.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Test_cancelled : public MPO_Completion {
public:
    MPO_Test_cancelled();
    MPO_Test_cancelled(const MPI_Status* status, int* flag);
    ~MPO_Test_cancelled() override {}

    int getId() const override { return MPO_CALL_ID_TEST_CANCELLED; }
    std::string getCallname() const override { return callname("MPI_Test_cancelled"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    const MPI_Status* status;
    int* flag;
};

}  // namespace MPO

#endif
