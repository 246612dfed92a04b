// MPI_Buffer_detach.
#ifndef MPO_BUFFER_DETACH_H
#define MPO_BUFFER_DETACH_H

#include "MPO_Callobject.h"

namespace MPO {

// The counterpart of MPO_Buffer_attach through the shared flag buffer_attached: a detach while it
// is 0 is reported, yet the real call still runs.
class MPO_Buffer_detach : public MPO_Call<MPO_Callobject, MPO_CALL_ID_BUFFER_DETACH> {
public:
    MPO_Buffer_detach() : buffer_addr(nullptr), size(nullptr) {}
    MPO_Buffer_detach(void* buffer_addr, int* size) : buffer_addr(buffer_addr), size(size) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkBufferAttached();

protected:
    void fields(FieldVisitor& f) override { f.label("*buffer_adr"); f.label("*size"); }

    void* buffer_addr;
    // The library writes the size of the detached buffer here.
    int* size;
};

}  // namespace MPO

#endif
