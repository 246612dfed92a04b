/*
 * Hands PMPI_Startall on the whole array to startWith as a callable.
 */
#include "mpo_Startall.h"

namespace MPO {

int MPO_Startall::callNativeMPI() {
    return startWith([this] { return PMPI_Startall(count, requests); });
}

}  // namespace MPO
