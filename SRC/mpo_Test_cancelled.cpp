#include "mpo_Test_cancelled.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Test_cancelled::MPO_Test_cancelled() : MPO_Completion(-1, nullptr), status(nullptr), flag(nullptr) {}

MPO_Test_cancelled::MPO_Test_cancelled(const MPI_Status* status, int* flag) : MPO_Completion(-1, nullptr), status(status), flag(flag) {}

std::ostream& MPO_Test_cancelled::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*status";
    os << ", *flag";
    return endEcho(os);
}

std::ostream& MPO_Test_cancelled::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Test_cancelled::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

// It takes a status, not a request: nothing to check, nothing to record.
int MPO_Test_cancelled::callNativeMPI() { return PMPI_Test_cancelled(status, flag); }

}  // namespace MPO
