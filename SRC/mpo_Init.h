// MPI_Init.  Its argument constructor is the start-up of a process; its own
// callDebugServer turns the last rank into the debug server or hands the
// call to it.
#ifndef MPO_INIT_H
#define MPO_INIT_H

#include "MPO_Environment.h"

namespace MPO {

class MPO_Init : public MPO_Call<MPO_Environment, MPO_CALL_ID_INIT> {
public:
    MPO_Init() {}
    MPO_Init(int* argc, char*** argv);

    // Not the field list's form: nothing at all past the Fortran interface.
    std::ostream& debugout(std::ostream& os) const override;
    int checkPrerequisites() override { return 0; }
    int callNativeMPI() override;
    int callDebugServer() override;

protected:
    // The first half of start-up once the real library is initialised; the
    // same for MPI_Init and MPI_Init_thread.
    void startUp();
    int initCommAndEnv();
    int initErrhandlers();
    int initDatatypes();
    int initDatatypeNull();
    int initDatatypeElementaryC();
    int initDatatypeElementaryFortran();
    int initDatatypeReductionC();
    int initDatatypeReductionFortran();
    int initDatatypeOptionalC();
    int initDatatypeOptionalFortran();
    int initDatatypeConstructDerivedDatatypes();
    int initCommunicators();
    int initOperations();
    int initGroups();
    int initLogfile();
    int initResourceGatherers();
    // The second half: the server's main loop on the last rank, else send
    // this call and wait for the release; a job of one process ends here.
    int becomeServerOrWait();

    int* argc = nullptr;
    char*** argv = nullptr;
    int nativeResult = 0;
};

}  // namespace MPO

#endif
