// MPI_Request_free.
#ifndef MPO_REQUEST_FREE_H
#define MPO_REQUEST_FREE_H

#include "MPO_Completion.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Request_free : public MPO_Completion {
public:
    MPO_Request_free();
    MPO_Request_free(MPI_Request* request);
    ~MPO_Request_free() override {}

    int getId() const override { return MPO_CALL_ID_REQUEST_FREE; }
    std::string getCallname() const override { return callname("MPI_Request_free"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int checkPrerequisites() override;
    // Judges the request to be freed, before the real call.
    virtual int checkRequest();
    // Ends the request's life in the registry and the tracker, after the
    // real call freed it.
    virtual int eraseRequest();
    using MPO_Completion::eraseRequest;

protected:
    // The handle the variable held before the call.
    MPI_Request freeing = MPI_REQUEST_NULL;
};

}  // namespace MPO

#endif
