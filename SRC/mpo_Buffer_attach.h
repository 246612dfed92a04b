// MPI_Buffer_attach.
#ifndef MPO_BUFFER_ATTACH_H
#define MPO_BUFFER_ATTACH_H

#include "MPO_Callobject.h"

namespace MPO {

// callNativeMPI runs the check, makes the real call and then sets buffer_attached, the flag shared
// with MPO_Buffer_detach. A finding is reported but does not stop the call.
class MPO_Buffer_attach : public MPO_Call<MPO_Callobject, MPO_CALL_ID_BUFFER_ATTACH> {
public:
    MPO_Buffer_attach() : buffer(nullptr), size(-1) {}
    MPO_Buffer_attach(void* buffer, int size) : buffer(buffer), size(size) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkBufferAttached();

protected:
    void fields(FieldVisitor& f) override { f.label("*buffer"); f.tight("size", size); }

    void* buffer;
    int size;
};

}  // namespace MPO

#endif
