#include "mpo_Buffer_attach.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Buffer_attach::MPO_Buffer_attach() : buffer(nullptr), size(-1) {}

MPO_Buffer_attach::MPO_Buffer_attach(void* buffer, int size) : buffer(buffer), size(size) {}

std::ostream& MPO_Buffer_attach::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*buffer";
    os << ", size=" << size;
    return endEcho(os);
}

std::ostream& MPO_Buffer_attach::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, size);
    return os;
}

std::istream& MPO_Buffer_attach::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, size);
    return finishRestore(is);
}

int MPO_Buffer_attach::checkPrerequisites() { return 0; }

int MPO_Buffer_attach::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Buffer_attach(buffer, size);
}

}  // namespace MPO
