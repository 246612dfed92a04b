// MPI_Wait: one request, completed whatever the real call returns.
#ifndef MPO_WAIT_H
#define MPO_WAIT_H

#include "MPO_Completion.h"

namespace MPO {

class MPO_Wait : public MPO_Call<MPO_Completion, MPO_CALL_ID_WAIT> {
public:
    MPO_Wait() : MPO_Call(0, nullptr) {}
    MPO_Wait(MPI_Request* request, MPI_Status* status) : MPO_Call(1, request), status(status) {}
    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.label("*request"); f.label("*status"); }

    MPI_Status* status = nullptr;
};

}  // namespace MPO

#endif
