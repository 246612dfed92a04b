/* A C++ program that loads Open MPI's C++ bindings: their static objects
 * ask MPI_Initialized before main, before the checker's own static data is
 * set up.  The program asks too before MPI_Init, then runs through the
 * bindings, whose calls the checker checks.
@np 3
@exit 0
@no-findings
@stdout before 0 after 1 processes 2
@expect-count 1 End of Logfile
@expect-count 2 On Call: MPI_Comm_size
@case relinked
@case preloaded
@preload
*/
#include <mpi.h>

#include <cstdio>

int main(int argc, char** argv) {
    const bool before = MPI::Is_initialized();
    MPI::Init(argc, argv);
    const bool after = MPI::Is_initialized();
    const int rank = MPI::COMM_WORLD.Get_rank(), size = MPI::COMM_WORLD.Get_size();
    MPI::COMM_WORLD.Barrier();
    if (rank == 0) std::printf("before %d after %d processes %d\n", before, after, size);
    std::fflush(stdout);
    MPI::Finalize();
    return 0;
}
