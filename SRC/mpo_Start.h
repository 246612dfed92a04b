// MPI_Start: the family's checks on its one request.
#ifndef MPO_START_H
#define MPO_START_H

#include "MPO_Starts.h"

namespace MPO {

class MPO_Start : public MPO_Call<MPO_Starts, MPO_CALL_ID_START> {
public:
    MPO_Start() : MPO_Call(0, nullptr) {}
    MPO_Start(MPI_Request* request) : MPO_Call(1, request) {}

    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.label("*request"); }
};

}  // namespace MPO

#endif
