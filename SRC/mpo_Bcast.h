// MPI_Bcast.
#ifndef MPO_BCAST_H
#define MPO_BCAST_H

#include "MPO_Collective.h"

namespace MPO {

class MPO_Bcast : public MPO_Call<MPO_Collective, MPO_CALL_ID_BCAST> {
public:
    MPO_Bcast() : MPO_Call(MPO_Comm()), buffer(nullptr), count(-1), root(-2) {}
    MPO_Bcast(void* buffer, int count, MPO_Datatype datatype, int root, MPO_Comm comm)
        : MPO_Call(comm), buffer(buffer), count(count), datatype(datatype), root(root) {}

    int callNativeMPI() override;
    // Judges count and datatype only where this process takes part in the broadcast, but the root
    // in every case.
    int checkPrerequisites2() override;

protected:
    // The buffer is named without its address; the values that follow are wired.
    void fields(FieldVisitor& f) override {
        f.label("*buffer"); f.wire("count", count); f.wire("datatype", datatype); f.wire("root", root);
        f.wire("comm", comm);
    }
    // Adds the datatype to what MPO_Collective records, so the override must go on calling the
    // base version.
    void recordUsage() override;

    void* buffer;
    int count;
    MPO_Datatype datatype;
    int root;
};

}  // namespace MPO

#endif
