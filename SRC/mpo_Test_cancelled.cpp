/*
 * Forwards directly to PMPI_Test_cancelled and returns its result.
 */
#include "mpo_Test_cancelled.h"

namespace MPO {

int MPO_Test_cancelled::callNativeMPI() { return PMPI_Test_cancelled(status, flag); }

}  // namespace MPO
