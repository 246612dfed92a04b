#include "mpo_Get_version.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Get_version::MPO_Get_version() : version(nullptr), subversion(nullptr) {}

MPO_Get_version::MPO_Get_version(int* version, int* subversion) : version(version), subversion(subversion) {}

std::ostream& MPO_Get_version::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*version";
    os << ", *subversion";
    return endEcho(os);
}

std::ostream& MPO_Get_version::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Get_version::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Get_version::checkPrerequisites() { return 0; }

// Passed through unchecked: the call only shows in the server's trace.
int MPO_Get_version::callNativeMPI() {
    return PMPI_Get_version(version, subversion);
}

}  // namespace MPO
