#include "mpo_Buffer_attach.h"

#include <sstream>

#include "MPO_Checks.h"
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

int MPO_Buffer_attach::checkPrerequisites() {
    checkBufferAttached();
    return 0;
}

// The flag says whether the application has attached a buffer; its
// address and size are not judged.
int MPO_Buffer_attach::checkBufferAttached() {
    if (buffer_attached != 0 && checks::gateOpen(MPO_MSG_TYPE_ERROR)) {
        std::stringstream text;
        text << checks::labelOf(MPO_MSG_TYPE_ERROR) << getCallname() << ": There's already a buffer attached!" << "\n";
        checks::report(*this, MPO_MSG_TYPE_ERROR, ERR_BUFFER_ALREADY_ATTACHED, text);
    }
    return 1;
}

int MPO_Buffer_attach::callNativeMPI() {
    checkPrerequisites();
    const int result = PMPI_Buffer_attach(buffer, size);
    // The flag follows the call, whatever the library made of it.
    buffer_attached = 1;
    return result;
}

}  // namespace MPO
