// MPI_Intercomm_merge: the new intracommunicator enters the registry.
#ifndef MPO_INTERCOMM_MERGE_H
#define MPO_INTERCOMM_MERGE_H

#include "MPO_Intercommunicators.h"

namespace MPO {

// The intercommunicator goes to the base class as comm, so the inherited steps work on it; this
// class keeps just high and the output pointer.
class MPO_Intercomm_merge : public MPO_Call<MPO_Intercommunicators, MPO_CALL_ID_INTERCOMM_MERGE> {
public:
    MPO_Intercomm_merge() {}
    MPO_Intercomm_merge(MPO_Comm intercomm, int high, MPI_Comm* newintracomm)
        : MPO_Call(intercomm), high(high), newintracomm(newintracomm) {}

    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;

protected:
    // The output handle is given as a label without a value, while comm and high are passed with
    // theirs.
    void fields(FieldVisitor& f) override { f.wire("intercomm", comm); f.wire("high", high); f.label("*newintracomm"); }

    int high = 0;
    MPI_Comm* newintracomm = nullptr;
};

}  // namespace MPO

#endif
