#include "mpo_Buffer_detach.h"

#include <sstream>

#include "MPO_BlockingSpan.h"
#include "MPO_Checks.h"

namespace MPO {

int MPO_Buffer_detach::checkPrerequisites() {
    checkBufferAttached();
    return 0;
}

// The flag says whether the application has attached a buffer; its
// address and size are not judged.
int MPO_Buffer_detach::checkBufferAttached() {
    if (buffer_attached == 0 && checks::gateOpen(MPO_MSG_TYPE_ERROR)) {
        std::stringstream text;
        text << checks::labelOf(MPO_MSG_TYPE_ERROR) << getCallname() << ": There's no buffer attached!" << "\n";
        checks::report(*this, MPO_MSG_TYPE_ERROR, ERR_NO_BUFFER_ATTACHED, text);
    }
    return 1;
}

int MPO_Buffer_detach::callNativeMPI() {
    checkPrerequisites();
    const int result = realBlockingCall(PMPI_Buffer_detach, buffer_addr, size);
    // The flag follows the call, whatever the library made of it.
    buffer_attached = 0;
    return result;
}

}  // namespace MPO
