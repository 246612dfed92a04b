// MPI_Initialized: always reaches the server once start-up has run.
#ifndef MPO_INITIALIZED_H
#define MPO_INITIALIZED_H

#include "MPO_Environment.h"

namespace MPO {

class MPO_Initialized : public MPO_Environment {
public:
    MPO_Initialized() {}
    explicit MPO_Initialized(int* flag_) : flag(flag_) {}
    ~MPO_Initialized() override {}

    int getId() const override { return MPO_CALL_ID_INITIALIZED; }
    std::string getCallname() const override { return callname("MPI_Initialized"); }
    std::ostream& debugout(std::ostream& os) const override;
    int checkPrerequisites() override { return 0; }
    int callNativeMPI() override;

protected:
    int* flag = nullptr;
};

}  // namespace MPO

#endif
