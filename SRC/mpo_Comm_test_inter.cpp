/*
 * Provides the one compiled instance that the header declares as extern.
 */
#include "mpo_Comm_test_inter.h"

namespace MPO {

template class MPO_InterQuery<MPO_CALL_ID_COMM_TEST_INTER, PMPI_Comm_test_inter>;

}  // namespace MPO
