// MPI_Startall.
#ifndef MPO_STARTALL_H
#define MPO_STARTALL_H

#include "MPO_Starts.h"

namespace MPO {

class MPO_Startall : public MPO_Call<MPO_Starts, MPO_CALL_ID_STARTALL> {
public:
    MPO_Startall() {}
    MPO_Startall(int count, MPI_Request* array_of_requests) : MPO_Call(count, array_of_requests) {}

    int callNativeMPI() override;

protected:
    // The count is given with its value, the array by name only, so the visitor gets no request
    // handles from here.
    void fields(FieldVisitor& f) override { f.wire("count", count); f.label("*array_of_requests"); }
};

}  // namespace MPO

#endif
