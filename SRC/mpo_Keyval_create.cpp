#include "mpo_Keyval_create.h"

#include "MPO_Callbacks.h"
#include "MPO_Checks.h"

namespace MPO {

int MPO_Keyval_create::checkPrerequisites() { return checks::checkPointer(*this, keyval, "keyval", {}); }

// Key values are neither judged nor followed; only the variable that
// receives one is looked for.  The library gets the wrappers of the
// callbacks.
int MPO_Keyval_create::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Keyval_create(MPO_Callbacks::commCopy(copy_fn), MPO_Callbacks::commDelete(delete_fn), keyval,
                              extra_state);
}

}  // namespace MPO
