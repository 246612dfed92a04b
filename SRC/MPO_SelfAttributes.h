// The attributes that the application has set on MPI_COMM_SELF, in the
// order of setting.  The MPI standard deletes them first in MPI_Finalize, in
// reverse order, while MPI is fully usable; MPI_Finalize deletes them so
// before it reports what is left, so that what their delete callbacks free
// is not reported.
#ifndef MPO_SELFATTRIBUTES_H
#define MPO_SELFATTRIBUTES_H

#include "teplax_mpi.h"

namespace MPO {

class MPO_SelfAttributes {
public:
    // Setting an attribute through real (PMPI_Attr_put or
    // PMPI_Comm_set_attr) with MPI_COMM_WORLD mapped; one set on
    // MPI_COMM_SELF counts as its latest, also when the key held a value.
    static int set(int (*real)(MPI_Comm, int, void*), MPI_Comm comm, int keyval, void* value);

    // Deleting one through real (PMPI_Attr_delete or PMPI_Comm_delete_attr).
    static int remove(int (*real)(MPI_Comm, int), MPI_Comm comm, int keyval);

    // Deletes every attribute set on MPI_COMM_SELF, the latest first, and so
    // runs their delete callbacks; the library then finds none of them left
    // at its own finalize.  An attribute that a callback sets meanwhile is
    // deleted in turn.  A failing callback does not end the job here (the
    // library does not end it for one at its finalize either): its error is
    // returned and the others are deleted all the same.
    static void deleteAll();
};

}  // namespace MPO

#endif
