// MPI_Errhandler_create: no check but the handler variable; the new handler
// enters the registry with its creator's reference.
#ifndef MPO_ERRHANDLER_CREATE_H
#define MPO_ERRHANDLER_CREATE_H

#include "MPO_Errhandlers.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Errhandler_create : public MPO_Errhandlers {
public:
    MPO_Errhandler_create();
    MPO_Errhandler_create(MPI_Handler_function* function, MPI_Errhandler* errhandler);
    ~MPO_Errhandler_create() override {}

    int getId() const override { return MPO_CALL_ID_ERRHANDLER_CREATE; }
    std::string getCallname() const override { return callname("MPI_Errhandler_create"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;

protected:
    MPI_Handler_function* function;
    MPI_Errhandler* errhandler;
};

}  // namespace MPO

#endif
