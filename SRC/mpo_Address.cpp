/*
 * Forwards the address query to PMPI_Address and returns the library's result unchanged.
 */
#include "mpo_Address.h"

namespace MPO {

int MPO_Address::callNativeMPI() { return PMPI_Address(location, address); }

}  // namespace MPO
