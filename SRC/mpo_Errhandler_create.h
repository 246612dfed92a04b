// MPI_Errhandler_create: no check but the handler variable; the new handler
// enters the registry with its creator's reference.
#ifndef MPO_ERRHANDLER_CREATE_H
#define MPO_ERRHANDLER_CREATE_H

#include "MPO_Errhandlers.h"

namespace MPO {

class MPO_Errhandler_create : public MPO_Call<MPO_Errhandlers, MPO_CALL_ID_ERRHANDLER_CREATE> {
public:
    MPO_Errhandler_create() {}
    MPO_Errhandler_create(MPI_Handler_function* function, MPI_Errhandler* errhandler)
        : function(function), errhandler(errhandler) {}

    // Only a missing handler variable is judged: the library fills it.
    int checkPrerequisites() override { return checkHandlerVariable(errhandler); }
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;

protected:
    void fields(FieldVisitor& f) override { f.label("*function"); f.label("*errhandler"); }

    MPI_Handler_function* function = nullptr;
    MPI_Errhandler* errhandler = nullptr;
};

}  // namespace MPO

#endif
