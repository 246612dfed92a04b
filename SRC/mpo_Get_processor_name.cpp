#include "mpo_Get_processor_name.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Get_processor_name::MPO_Get_processor_name() : name(nullptr), resultlen(nullptr) {}

MPO_Get_processor_name::MPO_Get_processor_name(char* name, int* resultlen) : name(name), resultlen(resultlen) {}

std::ostream& MPO_Get_processor_name::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*name";
    os << ", *resultlen";
    return endEcho(os);
}

std::ostream& MPO_Get_processor_name::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Get_processor_name::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Get_processor_name::checkPrerequisites() { return 0; }

// Passed through unchecked: the call only shows in the server's trace.
int MPO_Get_processor_name::callNativeMPI() {
    return PMPI_Get_processor_name(name, resultlen);
}

}  // namespace MPO
