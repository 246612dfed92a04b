// MPI_Probe: blocks until a message matches.
#ifndef MPO_PROBE_H
#define MPO_PROBE_H

#include "MPO_Probes.h"

namespace MPO {

class MPO_Probe : public MPO_Call<MPO_Probes, MPO_CALL_ID_PROBE> {
public:
    MPO_Probe() {}
    MPO_Probe(int source, int tag, MPO_Comm comm, MPI_Status* status) : MPO_Call(source, tag, comm, status) {}
    int callNativeMPI() override;
};

}  // namespace MPO

#endif
