// Unit tests run as a single MPI process: handles, ranks and datatype codes
// need the real library, reached through PMPI_ so that the checker's own
// entry points stay out of the way.
#include <gtest/gtest.h>

#include "teplax_mpi.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    PMPI_Init(&argc, &argv);
    int result = RUN_ALL_TESTS();
    PMPI_Finalize();
    return result;
}
