/*
 * Prints a datatype by name and carries it between processes as its place in a per-process list of
 * predefined handles. addPredefined must have filled that list alike on both sides, or a place
 * would name another type on the reader.
 */
#include "MPO_Datatype.h"

#include <map>

#include "MPO_PredefinedOrder.h"
#include "mpo_serial.h"

namespace MPO {

namespace {
MPO_PredefinedOrder<MPI_Datatype>& predefined() {
    // Built on first use, so it exists however early addPredefined runs.
    static MPO_PredefinedOrder<MPI_Datatype> order;
    return order;
}
}  // namespace

void MPO_Datatype::addPredefined(MPI_Datatype handle) { predefined().add(handle); }

std::ostream& MPO_Datatype::debugout(std::ostream& os) const {
    auto it = our_datatype_names.find(*this);
    if (it != our_datatype_names.end()) return os << it->second;
    return os << "non-predefined datatype";
}

// A predefined handle crosses as its place among the predefined ones, any
// other as -1.
std::ostream& MPO_Datatype::save(std::ostream& os) const {
    serial::writeInt(os, predefined().placeOf(m_handle));
    return os;
}

std::istream& MPO_Datatype::restore(std::istream& is) {
    int32_t place = -1;
    if (!serial::readInt(is, place)) return is;
    // handleAt sets m_handle itself when it knows the place; otherwise, as for -1, madeByClient
    // supplies the handle.
    if (!predefined().handleAt(place, m_handle)) m_handle = madeByClient<MPI_Datatype>();
    return is;
}

}  // namespace MPO
