/*
 * Runs the inherited check, then the real call whatever it finds.
 */
#include "mpo_Error_class.h"

namespace MPO {

int MPO_Error_class::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Error_class(errorcode, errorclass);
}

}  // namespace MPO
