#include "MPO_Comm.h"

namespace MPO {

MPO_Comm::MPO_Comm(MPI_Comm handle) : m_handle(handle == MPI_COMM_WORLD ? our_mpi_comm_world : handle) {}

std::ostream& MPO_Comm::debugout(std::ostream& os) const {
    if (m_handle == MPI_COMM_NULL) return os << "MPI_COMM_NULL";
    if (m_handle == our_mpi_comm_world) return os << "MPI_COMM_WORLD";
    if (m_handle == MPI_COMM_SELF) return os << "MPI_COMM_SELF";
    return os << "self-defined communicator";
}

}  // namespace MPO
