// The application world as the application sees it: MPI_COMM_WORLD stands
// for it in every call the application makes, checked or not, and what the
// MPI library keeps for the whole job (the predefined attributes, the error
// handler of the world) is taken from, or given to, the real world as well.
#ifndef MPO_WORLD_H
#define MPO_WORLD_H

#include "MPO_Space.h"
#include "mpo-profile-state.h"

namespace MPO {

// MPI_COMM_WORLD means the application world, unless the application has
// switched checking off (then it is the real one) or start-up has not split
// the world yet.  One comparison for any other communicator.
inline MPI_Comm mapWorld(MPI_Comm comm) {
    if (comm != MPI_COMM_WORLD || MPO_in_profile == MPO_PROFILE_SWITCHED_OFF) return comm;
    const MPI_Comm world = MPO_Space::our_mpi_comm_world;
    return world != MPI_COMM_NULL ? world : comm;
}

// Every argument that is no communicator passes unchanged.
template <class T>
inline T mapWorld(T value) {
    return value;
}

// The other way, for what the library hands a callback of the application:
// the application world is MPI_COMM_WORLD to it, as it is in the calls the
// application makes, unless checking is switched off.
inline MPI_Comm worldShown(MPI_Comm comm) {
    if (comm == MPI_COMM_NULL || comm != MPO_Space::our_mpi_comm_world ||
        MPO_in_profile == MPO_PROFILE_SWITCHED_OFF)
        return comm;
    return MPI_COMM_WORLD;
}

// The attribute keys that the MPI library sets on its own MPI_COMM_WORLD
// only: MPI_TAG_UB, MPI_HOST, MPI_IO, MPI_WTIME_IS_GLOBAL, MPI_UNIVERSE_SIZE,
// MPI_APPNUM, MPI_LASTUSEDCODE.
bool isPredefinedAttribute(int keyval);

// An attribute query through real (PMPI_Attr_get or PMPI_Comm_get_attr): a
// predefined key is answered from the real world whatever communicator
// names it (MPI_COMM_NULL excepted, which the library must refuse); any
// other key is asked of comm with MPI_COMM_WORLD mapped.
int getAttribute(int (*real)(MPI_Comm, int, void*, int*), MPI_Comm comm, int keyval, void* value, int* flag);

// Setting an error handler through real (PMPI_Errhandler_set or
// PMPI_Comm_set_errhandler), with MPI_COMM_WORLD mapped: a handler set on
// the application world is set on the real world too, where the library
// raises the errors of null and invalid handles.  The channel's own
// communicator keeps its handler.  Returns the result for comm.
int setErrhandler(int (*real)(MPI_Comm, MPI_Errhandler), MPI_Comm comm, MPI_Errhandler handler);

}  // namespace MPO

#endif
