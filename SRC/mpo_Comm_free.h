// MPI_Comm_free: the communicator comes through the caller's variable, so the
// base's comm stays null; freeing removes it from the registry before the
// real call and settles its error handler's use count.
#ifndef MPO_COMM_FREE_H
#define MPO_COMM_FREE_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"

namespace MPO {

class MPO_Comm_free : public MPO_Call<MPO_Communicatorhandler, MPO_CALL_ID_COMM_FREE> {
public:
    MPO_Comm_free() : MPO_Call(MPO_Comm()), comm(nullptr) {}
    MPO_Comm_free(MPI_Comm* comm) : MPO_Call(MPO_Comm()), comm(comm) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkCommFreed();
    virtual int eraseErrhandler();

protected:
    void fields(FieldVisitor& f) override { f.label("*comm"); }

    MPI_Comm* comm;

private:
    // The communicator the caller's variable holds (null handle when there
    // is no variable), and whether it was registered when the check began.
    MPO_Comm target() const;
    bool isPredefined() const;
    bool m_wasRegistered = false;
};

}  // namespace MPO

#endif
