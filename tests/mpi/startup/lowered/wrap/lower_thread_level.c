/* A stand-in for the MPI library's PMPI_Init_thread, for tests only: it
 * calls the real one and then reports the thread level that
 * TEPLAX_TEST_PROVIDED names (MPI_THREAD_SINGLE when unset), whenever that is
 * lower than what the library granted. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>

#include <mpi.h>

typedef int (*init_thread_fn)(int*, char***, int, int*);

int PMPI_Init_thread(int* argc, char*** argv, int required, int* provided) {
    init_thread_fn real = (init_thread_fn)dlsym(RTLD_NEXT, "PMPI_Init_thread");
    const char* wanted = getenv("TEPLAX_TEST_PROVIDED");
    const int level = wanted ? atoi(wanted) : MPI_THREAD_SINGLE;
    int result;
    if (!real) abort();
    result = real(argc, argv, required, provided);
    if (provided && level < *provided) *provided = level;
    return result;
}

/* Called by the test programs, so that the link keeps this library. */
int teplax_test_lowers_thread_level(void) { return 1; }
