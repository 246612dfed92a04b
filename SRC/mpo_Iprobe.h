// MPI_Iprobe: returns at once, with a flag that says whether a message
// matches.
#ifndef MPO_IPROBE_H
#define MPO_IPROBE_H

#include "MPO_Probes.h"

namespace MPO {

class MPO_Iprobe : public MPO_Call<MPO_Probes, MPO_CALL_ID_IPROBE> {
public:
    MPO_Iprobe() {}
    MPO_Iprobe(int source, int tag, MPO_Comm comm, int* flag, MPI_Status* status)
        : MPO_Call(source, tag, comm, status), flag(flag) {}
    int callNativeMPI() override;

private:
    int* flag = nullptr;
};

}  // namespace MPO

#endif
