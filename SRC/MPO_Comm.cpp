/*
 * Prints a communicator handle and carries it between processes as one of four identities: save
 * writes null, world, self or other as one int, and restore turns that int into a handle of the
 * reading process. The constructor swaps MPI_COMM_WORLD for our_mpi_comm_world, and the
 * comparisons in debugout and save rely on that swap, since they test only the latter.
 */
#include "MPO_Comm.h"

#include "mpo_serial.h"

namespace MPO {

namespace {
// A communicator's identity on the channel.
enum : int32_t { kNull = 0, kWorld = 1, kSelf = 2, kOther = 3 };
}  // namespace

MPO_Comm::MPO_Comm(MPI_Comm handle) : m_handle(handle == MPI_COMM_WORLD ? our_mpi_comm_world : handle) {}

std::ostream& MPO_Comm::debugout(std::ostream& os) const {
    if (m_handle == MPI_COMM_NULL) return os << "MPI_COMM_NULL";
    if (m_handle == our_mpi_comm_world) return os << "MPI_COMM_WORLD";
    if (m_handle == MPI_COMM_SELF) return os << "MPI_COMM_SELF";
    return os << "self-defined communicator";
}

std::ostream& MPO_Comm::save(std::ostream& os) const {
    int32_t identity = kOther;
    if (m_handle == MPI_COMM_NULL)
        identity = kNull;
    else if (m_handle == our_mpi_comm_world)
        identity = kWorld;
    else if (m_handle == MPI_COMM_SELF)
        identity = kSelf;
    serial::writeInt(os, identity);
    return os;
}

std::istream& MPO_Comm::restore(std::istream& is) {
    int32_t identity = kNull;
    // A failed read returns before the switch, so m_handle keeps its value.
    if (!serial::readInt(is, identity)) return is;
    switch (identity) {
        case kNull:
            m_handle = MPI_COMM_NULL;
            break;
        case kWorld:
            m_handle = our_mpi_comm_world;
            break;
        case kSelf:
            m_handle = MPI_COMM_SELF;
            break;
        // The handle of a self-defined communicator is not sent, so kOther, like any number
        // outside 0 to 2, takes what madeByClient supplies.
        default:
            m_handle = madeByClient<MPI_Comm>();
            break;
    }
    return is;
}

}  // namespace MPO
