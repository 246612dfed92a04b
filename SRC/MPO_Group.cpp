#include "MPO_Group.h"

namespace MPO {

std::ostream& MPO_Group::debugout(std::ostream& os) const {
    if (m_handle == MPI_GROUP_NULL) return os << "MPI_GROUP_NULL";
    if (m_handle == MPI_GROUP_EMPTY) return os << "MPI_GROUP_EMPTY";
    return os << "self-defined group";
}

}  // namespace MPO
