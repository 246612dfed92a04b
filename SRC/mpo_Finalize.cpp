#include "mpo_Finalize.h"

#include "mpo-envvar.h"
#include "mpo-messenger.h"

namespace MPO {

std::ostream& MPO_Finalize::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    if (INTERFACE_MODE == 1) os << "ierror";
    return os << ")" << std::endl;
}

int MPO_Finalize::checkPrerequisites() { return 0; }

// The shutdown findings travel first; the marker after them tells the
// server that it has read them all, and only then does the second release
// come.  So no finding is lost and no large one can block the client.
int MPO_Finalize::callNativeMPI() {
    checkPrerequisites();
    our_channel.sendId(FAMILY_ID_AUXILIARY, -1);
    our_channel.sendId(AUXILIARY_ID_FINALIZE_DONE, -1);
    int secondRelease = -1;
    our_channel.receiveId(secondRelease, -1);
    return PMPI_Finalize();
}

}  // namespace MPO
