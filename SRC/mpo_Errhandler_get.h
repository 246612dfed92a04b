// MPI_Errhandler_get: the handle it returns is one more reference to the
// communicator's handler.
#ifndef MPO_ERRHANDLER_GET_H
#define MPO_ERRHANDLER_GET_H

#include "MPO_Errhandlers.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Errhandler_get : public MPO_Errhandlers {
public:
    MPO_Errhandler_get();
    MPO_Errhandler_get(MPO_Comm comm, MPI_Errhandler* errhandler);
    ~MPO_Errhandler_get() override {}

    int getId() const override { return MPO_CALL_ID_ERRHANDLER_GET; }
    std::string getCallname() const override { return callname("MPI_Errhandler_get"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkComm();
    virtual int checkErrhandler();

protected:
    MPO_Comm comm;
    MPI_Errhandler* errhandler;
};

}  // namespace MPO

#endif
