/* Correct point-to-point programs must draw no error and no warning: a ring
 * of send-receives, a ping-pong, a probe then a receive, a buffered send, a
 * send-receive in place, and messages of the datatypes that MPI versions
 * after 1.2 added.
@exit 0
@reject Error from rank
@reject Warning from rank
@reject Error global
@reject Warning global
@reject Text: NOTE: MPI_
@reject not valid
@expect-count 1 End of Logfile
@case two
@np 3
@expect On Call: MPI_Sendrecv_replace
@case four
@np 5
@case with_locations
@np 3
@args locations
@expect-count 2 Text: Note: The minimal threadlevel required by this run was: MPI_THREAD_SINGLE
*/
#include <complex.h>
#include <stdbool.h>
#include <stdint.h>
#include <string.h>
#include <wchar.h>

#include "teplax.h"

static char space[4096];

int main(int argc, char** argv) {
    int rank = -1, size = -1, i, token = 0, in = 0;
    int64_t big = 1;
    unsigned long long ull = 2;
    bool flag = true;
    double complex z = 1.0;
    signed char sc = 3;
    wchar_t wc = L'x';
    MPI_Aint aint = 4;
    void* detached;
    int detached_size;
    MPI_Status status;

    if (argc > 1 && strcmp(argv[1], "locations") == 0)
        MPI_SOURCEINFO_Init(&argc, &argv, __LINE__, __FILE__);
    else
        MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);

    /* A ring: every rank passes its token to the right. */
    for (i = 0; i < size; ++i) {
        MPI_Sendrecv(&token, 1, MPI_INT, (rank + 1) % size, 10, &in, 1, MPI_INT, (rank + size - 1) % size, 10,
                     MPI_COMM_WORLD, &status);
        token = in + 1;
    }
    MPI_Sendrecv_replace(&token, 1, MPI_INT, (rank + 1) % size, 11, (rank + size - 1) % size, 11, MPI_COMM_WORLD,
                         MPI_STATUS_IGNORE);

    if (rank < 2) {
        const int other = 1 - rank;
        /* Ping-pong. */
        for (i = 0; i < 3; ++i) {
            if (rank == 0) {
                MPI_Send(&token, 1, MPI_INT, other, 20, MPI_COMM_WORLD);
                MPI_Recv(&token, 1, MPI_INT, other, 21, MPI_COMM_WORLD, &status);
            } else {
                MPI_Recv(&token, 1, MPI_INT, other, 20, MPI_COMM_WORLD, &status);
                MPI_Ssend(&token, 1, MPI_INT, other, 21, MPI_COMM_WORLD);
            }
        }
        /* A probe, then the receive of what it found; a buffered send. */
        if (rank == 0) {
            int flagged = 0;
            MPI_Buffer_attach(space, sizeof space);
            MPI_Bsend(&token, 1, MPI_INT, other, 30, MPI_COMM_WORLD);
            MPI_Buffer_detach(&detached, &detached_size);
            MPI_Probe(other, 31, MPI_COMM_WORLD, &status);
            while (!flagged) MPI_Iprobe(other, 32, MPI_COMM_WORLD, &flagged, &status);
            MPI_Recv(&in, 1, MPI_INT, status.MPI_SOURCE, 32, MPI_COMM_WORLD, &status);
            MPI_Recv(&in, 1, MPI_INT, other, 31, MPI_COMM_WORLD, &status);
        } else {
            MPI_Recv(&in, 1, MPI_INT, other, 30, MPI_COMM_WORLD, &status);
            MPI_Send(&in, 1, MPI_INT, other, 31, MPI_COMM_WORLD);
            MPI_Send(&in, 1, MPI_INT, other, 32, MPI_COMM_WORLD);
        }
        /* The later datatypes. */
        if (rank == 0) {
            MPI_Send(&big, 1, MPI_INT64_T, other, 40, MPI_COMM_WORLD);
            MPI_Send(&ull, 1, MPI_UNSIGNED_LONG_LONG, other, 41, MPI_COMM_WORLD);
            MPI_Send(&flag, 1, MPI_C_BOOL, other, 42, MPI_COMM_WORLD);
            MPI_Send(&z, 1, MPI_C_DOUBLE_COMPLEX, other, 43, MPI_COMM_WORLD);
            MPI_Send(&sc, 1, MPI_SIGNED_CHAR, other, 44, MPI_COMM_WORLD);
            MPI_Send(&wc, 1, MPI_WCHAR, other, 45, MPI_COMM_WORLD);
            MPI_Send(&aint, 1, MPI_AINT, other, 46, MPI_COMM_WORLD);
        } else {
            MPI_Recv(&big, 1, MPI_INT64_T, other, 40, MPI_COMM_WORLD, &status);
            MPI_Recv(&ull, 1, MPI_UNSIGNED_LONG_LONG, other, 41, MPI_COMM_WORLD, &status);
            MPI_Recv(&flag, 1, MPI_C_BOOL, other, 42, MPI_COMM_WORLD, &status);
            MPI_Recv(&z, 1, MPI_C_DOUBLE_COMPLEX, other, 43, MPI_COMM_WORLD, &status);
            MPI_Recv(&sc, 1, MPI_SIGNED_CHAR, other, 44, MPI_COMM_WORLD, &status);
            MPI_Recv(&wc, 1, MPI_WCHAR, other, 45, MPI_COMM_WORLD, &status);
            MPI_Recv(&aint, 1, MPI_AINT, other, 46, MPI_COMM_WORLD, &status);
        }
    }
    MPI_Finalize();
    return 0;
}
