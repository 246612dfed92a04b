/*
 * Runs the barrier through checkThenCall, with the communicator as its only argument.
 */
#include "mpo_Barrier.h"

namespace MPO {

int MPO_Barrier::callNativeMPI() { return checkThenCall(PMPI_Barrier, comm); }

}  // namespace MPO
