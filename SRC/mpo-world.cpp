/*
 * Directs attribute queries and error-handler settings to the right world communicator. Both
 * operations receive the library function as a pointer, so the older and newer MPI names share one
 * path, and both leave the replacement of MPI_COMM_WORLD to mapWorld.
 */
#include "mpo-world.h"

namespace MPO {

bool isPredefinedAttribute(int keyval) {
    return keyval == MPI_TAG_UB || keyval == MPI_HOST || keyval == MPI_IO || keyval == MPI_WTIME_IS_GLOBAL ||
           keyval == MPI_UNIVERSE_SIZE || keyval == MPI_APPNUM || keyval == MPI_LASTUSEDCODE;
}

int getAttribute(int (*real)(MPI_Comm, int, void*, int*), MPI_Comm comm, int keyval, void* value, int* flag) {
    if (comm != MPI_COMM_NULL && isPredefinedAttribute(keyval)) return real(MPI_COMM_WORLD, keyval, value, flag);
    return real(mapWorld(comm), keyval, value, flag);
}

int setErrhandler(int (*real)(MPI_Comm, MPI_Errhandler), MPI_Comm comm, MPI_Errhandler handler) {
    const MPI_Comm target = mapWorld(comm);
    const int result = real(target, handler);
    const MPI_Comm world = MPO_Space::our_mpi_comm_world;
    // After a failed first call the real world keeps its handler. The result of this second call
    // is dropped, so the caller learns only how its own communicator fared.
    if (result == MPI_SUCCESS && world != MPI_COMM_NULL && target == world) real(MPI_COMM_WORLD, handler);
    return result;
}

}  // namespace MPO
