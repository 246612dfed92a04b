#include "mpo_Buffer_attach.h"

#include <sstream>

#include "MPO_Checks.h"

namespace MPO {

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
