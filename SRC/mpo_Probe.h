// MPI_Probe.
#ifndef MPO_PROBE_H
#define MPO_PROBE_H

#include "MPO_Probes.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Probe : public MPO_Probes {
public:
    MPO_Probe();
    MPO_Probe(int source, int tag, MPO_Comm comm, MPI_Status* status);
    ~MPO_Probe() override {}

    int getId() const override { return MPO_CALL_ID_PROBE; }
    std::string getCallname() const override { return callname("MPI_Probe"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    MPI_Status* status;
};

}  // namespace MPO

#endif
