#include "mpo_Initialized.h"

#include "mpo-envvar.h"

namespace MPO {

std::ostream& MPO_Initialized::debugout(std::ostream& os) const {
    os << getCallname() << "(*flag";
    return endEcho(os);
}

int MPO_Initialized::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Initialized(flag);
}

}  // namespace MPO
