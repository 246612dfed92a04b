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

int MPO_Finalize::callNativeMPI() {
    checkPrerequisites();
    int secondRelease = -1;
    our_channel.receiveId(secondRelease, -1);
    return PMPI_Finalize();
}

}  // namespace MPO
