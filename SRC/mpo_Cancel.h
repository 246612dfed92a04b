// MPI_Cancel: its one request must be a live one, not MPI_REQUEST_NULL.
#ifndef MPO_CANCEL_H
#define MPO_CANCEL_H

#include "MPO_Completion.h"

namespace MPO {

class MPO_Cancel : public MPO_Call<MPO_Completion, MPO_CALL_ID_CANCEL> {
public:
    MPO_Cancel() : MPO_Call(0, nullptr) {}
    MPO_Cancel(MPI_Request* request) : MPO_Call(1, request) {}
    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.label("*request"); }
};

}  // namespace MPO

#endif
