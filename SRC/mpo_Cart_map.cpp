#include "mpo_Cart_map.h"

namespace MPO {

int MPO_Cart_map::callNativeMPI() {
    checkPrerequisites();
    recordUsage();
    return PMPI_Cart_map(comm, ndims, dims, periods, newrank);
}

}  // namespace MPO
