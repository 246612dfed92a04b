// The MPI library's Fortran integer codes of the optional Fortran datatypes,
// with the names a Fortran compiler gives them.  A datatype the library does
// not offer is reported as 0, the Fortran null datatype.
#include "teplax_mpi.h"

extern "C" {

void get_mpi_integer1_code_(int* code) { *code = static_cast<int>(PMPI_Type_c2f(MPI_INTEGER1)); }
void get_mpi_integer2_code_(int* code) { *code = static_cast<int>(PMPI_Type_c2f(MPI_INTEGER2)); }
void get_mpi_integer4_code_(int* code) { *code = static_cast<int>(PMPI_Type_c2f(MPI_INTEGER4)); }
void get_mpi_real2_code_(int* code) {
#ifdef MPI_REAL2
    *code = static_cast<int>(PMPI_Type_c2f(MPI_REAL2));
#else
    *code = 0;
#endif
}
void get_mpi_real4_code_(int* code) { *code = static_cast<int>(PMPI_Type_c2f(MPI_REAL4)); }
void get_mpi_real8_code_(int* code) { *code = static_cast<int>(PMPI_Type_c2f(MPI_REAL8)); }
void get_mpi_double_complex_code_(int* code) { *code = static_cast<int>(PMPI_Type_c2f(MPI_DOUBLE_COMPLEX)); }

}
