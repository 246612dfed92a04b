/*
 * Prints a group handle and carries it over the channel as one of three identities, not as the
 * handle's value. save and restore must agree on the enum above them.
 */
#include "MPO_Group.h"

#include "mpo_serial.h"

namespace MPO {

namespace {
// A group's identity on the channel.
enum : int32_t { kNull = 0, kEmpty = 1, kOther = 2 };
}  // namespace

std::ostream& MPO_Group::debugout(std::ostream& os) const {
    if (m_handle == MPI_GROUP_NULL) return os << "MPI_GROUP_NULL";
    if (m_handle == MPI_GROUP_EMPTY) return os << "MPI_GROUP_EMPTY";
    return os << "self-defined group";
}

std::ostream& MPO_Group::save(std::ostream& os) const {
    const int32_t identity = m_handle == MPI_GROUP_NULL ? kNull : m_handle == MPI_GROUP_EMPTY ? kEmpty : kOther;
    serial::writeInt(os, identity);
    return os;
}

std::istream& MPO_Group::restore(std::istream& is) {
    int32_t identity = kNull;
    // A short read leaves the handle as it was.
    if (!serial::readInt(is, identity)) return is;
    // The identity kOther says only that the group is neither null nor empty, so the handle comes
    // from madeByClient instead of the channel.
    m_handle = identity == kNull ? MPI_GROUP_NULL : identity == kEmpty ? MPI_GROUP_EMPTY : madeByClient<MPI_Group>();
    return is;
}

}  // namespace MPO
