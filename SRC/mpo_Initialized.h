// MPI_Initialized: always reaches the server once start-up has run.
#ifndef MPO_INITIALIZED_H
#define MPO_INITIALIZED_H

#include "MPO_Environment.h"

namespace MPO {

class MPO_Initialized : public MPO_Call<MPO_Environment, MPO_CALL_ID_INITIALIZED> {
public:
    MPO_Initialized() {}
    explicit MPO_Initialized(int* flag_) : flag(flag_) {}

    int checkPrerequisites() override { return 0; }
    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.label("*flag"); }

    int* flag = nullptr;
};

}  // namespace MPO

#endif
