// MPI_Errhandler_free: judges the handle in the caller's variable and drops
// the reference it stands for before the real call.
#ifndef MPO_ERRHANDLER_FREE_H
#define MPO_ERRHANDLER_FREE_H

#include "MPO_Errhandlers.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Errhandler_free : public MPO_Errhandlers {
public:
    MPO_Errhandler_free();
    MPO_Errhandler_free(MPI_Errhandler* errhandler);
    ~MPO_Errhandler_free() override {}

    int getId() const override { return MPO_CALL_ID_ERRHANDLER_FREE; }
    std::string getCallname() const override { return callname("MPI_Errhandler_free"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkFreedErrhandler();

protected:
    MPI_Errhandler* errhandler;
};

}  // namespace MPO

#endif
