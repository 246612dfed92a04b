// MPI_Comm_test_inter.
#ifndef MPO_COMM_TEST_INTER_H
#define MPO_COMM_TEST_INTER_H

#include "MPO_Intercommunicators.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Comm_test_inter : public MPO_Intercommunicators {
public:
    MPO_Comm_test_inter();
    MPO_Comm_test_inter(MPO_Comm comm, int* flag);
    ~MPO_Comm_test_inter() override {}

    int getId() const override { return MPO_CALL_ID_COMM_TEST_INTER; }
    std::string getCallname() const override { return callname("MPI_Comm_test_inter"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int checkPrerequisites() override;
    int checkComm() override;

protected:
    int* flag;
};

}  // namespace MPO

#endif
