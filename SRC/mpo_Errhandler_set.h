// MPI_Errhandler_set: on MPI_COMM_WORLD it reaches the real world too; the
// communicator's reference moves from its old handler to the new one.
#ifndef MPO_ERRHANDLER_SET_H
#define MPO_ERRHANDLER_SET_H

#include "MPO_Errhandlers.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Errhandler_set : public MPO_Errhandlers {
public:
    MPO_Errhandler_set();
    MPO_Errhandler_set(MPO_Comm comm, MPI_Errhandler errhandler);
    ~MPO_Errhandler_set() override {}

    int getId() const override { return MPO_CALL_ID_ERRHANDLER_SET; }
    std::string getCallname() const override { return callname("MPI_Errhandler_set"); }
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
    MPI_Errhandler errhandler;
};

}  // namespace MPO

#endif
