/*
 * Hands PMPI_Start on the one request to startWith as a callable.
 */
#include "mpo_Start.h"

namespace MPO {

int MPO_Start::callNativeMPI() {
    return startWith([this] { return PMPI_Start(requests); });
}

}  // namespace MPO
