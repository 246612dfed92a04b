// MPI_Comm_test_inter: the communicator check alone.
#ifndef MPO_COMM_TEST_INTER_H
#define MPO_COMM_TEST_INTER_H

#include "MPO_Intercommunicators.h"

namespace MPO {

using MPO_Comm_test_inter = MPO_InterQuery<MPO_CALL_ID_COMM_TEST_INTER, PMPI_Comm_test_inter>;
extern template class MPO_InterQuery<MPO_CALL_ID_COMM_TEST_INTER, PMPI_Comm_test_inter>;

}  // namespace MPO

#endif
