// MPI_Topo_test.
#ifndef MPO_TOPO_TEST_H
#define MPO_TOPO_TEST_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"

namespace MPO {

// Records the communicator's use, then returns what PMPI_Topo_test gives; callNativeMPI does not
// run checkPrerequisites, which judges nothing. For the echo, fields hands over comm's value but
// only status's name.
class MPO_Topo_test : public MPO_Call<MPO_Callobject, MPO_CALL_ID_TOPO_TEST> {
public:
    MPO_Topo_test() : status(nullptr) {}
    MPO_Topo_test(MPO_Comm comm, int* status) : comm(comm), status(status) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.wire("comm", comm); f.label("*status"); }

    MPO_Comm comm;
    int* status;
};

}  // namespace MPO

#endif
