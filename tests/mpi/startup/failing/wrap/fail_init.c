/* A stand-in for the MPI library's PMPI_Init and PMPI_Init_thread, for
 * tests only: each calls the real one and then, when TEPLAX_TEST_INIT_FAILS
 * is set, returns MPI_ERR_OTHER, as a library whose initialisation failed
 * does.  (This library ends the job itself when its initialisation really
 * fails, so a real failure cannot be seen returning.) */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>

#include <mpi.h>

typedef int (*init_fn)(int*, char***);
typedef int (*init_thread_fn)(int*, char***, int, int*);

static int result(int real) { return getenv("TEPLAX_TEST_INIT_FAILS") ? MPI_ERR_OTHER : real; }

int PMPI_Init(int* argc, char*** argv) {
    init_fn real = (init_fn)dlsym(RTLD_NEXT, "PMPI_Init");
    if (!real) abort();
    return result(real(argc, argv));
}

int PMPI_Init_thread(int* argc, char*** argv, int required, int* provided) {
    init_thread_fn real = (init_thread_fn)dlsym(RTLD_NEXT, "PMPI_Init_thread");
    if (!real) abort();
    return result(real(argc, argv, required, provided));
}

/* Called by the test programs, so that the link keeps this library. */
int teplax_test_fails_init(void) { return 1; }
