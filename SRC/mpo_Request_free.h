// MPI_Request_free: judges and ends the life of its one request itself.
#ifndef MPO_REQUEST_FREE_H
#define MPO_REQUEST_FREE_H

#include "MPO_Completion.h"

namespace MPO {

class MPO_Request_free : public MPO_Call<MPO_Completion, MPO_CALL_ID_REQUEST_FREE> {
public:
    MPO_Request_free() : MPO_Call(0, nullptr) {}
    MPO_Request_free(MPI_Request* request) : MPO_Call(1, request) {}
    int callNativeMPI() override;
    int checkPrerequisites() override { return checkRequest(); }
    // Judges the request to be freed, before the real call.
    virtual int checkRequest();
    // Ends the request's life in the registry and the tracker, after the
    // real call freed it.
    virtual int eraseRequest();
    using MPO_Completion::eraseRequest;

protected:
    void fields(FieldVisitor& f) override { f.label("*request"); }

    // The handle the variable held before the call.
    MPI_Request freeing = MPI_REQUEST_NULL;
};

}  // namespace MPO

#endif
