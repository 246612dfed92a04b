#include "mpo_Keyval_free.h"

namespace MPO {

int MPO_Keyval_free::checkPrerequisites() { return 0; }

// Key values are neither judged nor followed.
int MPO_Keyval_free::callNativeMPI() { return PMPI_Keyval_free(keyval); }

}  // namespace MPO
