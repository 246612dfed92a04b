// MPI_Topo_test.
#ifndef MPO_TOPO_TEST_H
#define MPO_TOPO_TEST_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Topo_test : public MPO_Callobject {
public:
    MPO_Topo_test();
    MPO_Topo_test(MPO_Comm comm, int* status);
    ~MPO_Topo_test() override {}

    int getId() const override { return MPO_CALL_ID_TOPO_TEST; }
    std::string getCallname() const override { return callname("MPI_Topo_test"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;

protected:
    MPO_Comm comm;
    int* status;
};

}  // namespace MPO

#endif
