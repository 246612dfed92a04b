/*
 * Runs the inherited check, then the real call whatever it finds.
 */
#include "mpo_Error_string.h"

namespace MPO {

int MPO_Error_string::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Error_string(errorcode, string, resultlen);
}

}  // namespace MPO
