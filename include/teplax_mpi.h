/* The one place where Teplax includes mpi.h.
 *
 * Open MPI hides the MPI-1 functions that MPI-3 removed (MPI_Address,
 * MPI_Type_struct, MPI_Errhandler_set, ...) although libmpi still exports
 * them and their PMPI_ forms; asking for the compatibility declarations is
 * the supported way to see them.  MPI_LB and MPI_UB are rebuilt from the
 * datatype objects the library exports. */
#ifndef TEPLAX_MPI_H
#define TEPLAX_MPI_H

#ifndef OMPI_OMIT_MPI1_COMPAT_DECLS
#define OMPI_OMIT_MPI1_COMPAT_DECLS 0
#endif
#ifndef OMPI_SKIP_MPICXX
#define OMPI_SKIP_MPICXX 1
#endif

#include <mpi.h>

#ifndef MPI_LB
#ifdef __cplusplus
extern "C" {
#endif
OMPI_DECLSPEC extern struct ompi_predefined_datatype_t ompi_mpi_lb;
OMPI_DECLSPEC extern struct ompi_predefined_datatype_t ompi_mpi_ub;
#ifdef __cplusplus
}
#endif
#define MPI_LB OMPI_PREDEFINED_GLOBAL(MPI_Datatype, ompi_mpi_lb)
#define MPI_UB OMPI_PREDEFINED_GLOBAL(MPI_Datatype, ompi_mpi_ub)
#endif

#endif
