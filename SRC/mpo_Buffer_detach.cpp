#include "mpo_Buffer_detach.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Buffer_detach::MPO_Buffer_detach() : buffer_addr(nullptr), size(nullptr) {}

MPO_Buffer_detach::MPO_Buffer_detach(void* buffer_addr, int* size) : buffer_addr(buffer_addr), size(size) {}

std::ostream& MPO_Buffer_detach::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*buffer_adr";
    os << ", *size";
    return endEcho(os);
}

std::ostream& MPO_Buffer_detach::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Buffer_detach::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Buffer_detach::checkPrerequisites() { return 0; }

int MPO_Buffer_detach::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Buffer_detach(buffer_addr, size);
}

}  // namespace MPO
