#include "mpo_Initialized.h"

namespace MPO {

int MPO_Initialized::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Initialized(flag);
}

}  // namespace MPO
