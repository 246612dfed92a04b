/*
 * Carries an operator handle between processes as a place number, since the handle's own value
 * need not mean the same elsewhere. Both sides must have registered the predefined handles in the
 * same order.
 */
#include "MPO_Op.h"

#include <map>

#include "MPO_PredefinedOrder.h"
#include "mpo_serial.h"

namespace MPO {

namespace {
MPO_PredefinedOrder<MPI_Op>& predefined() {
    static MPO_PredefinedOrder<MPI_Op> order;
    return order;
}
}  // namespace

void MPO_Op::addPredefined(MPI_Op handle) { predefined().add(handle); }

std::ostream& MPO_Op::debugout(std::ostream& os) const {
    auto it = our_op_names.find(*this);
    if (it != our_op_names.end()) return os << it->second;
    return os << "non-predefined operator";
}

// A predefined handle crosses as its place among the predefined ones, any
// other as -1.
std::ostream& MPO_Op::save(std::ostream& os) const {
    serial::writeInt(os, predefined().placeOf(m_handle));
    return os;
}

std::istream& MPO_Op::restore(std::istream& is) {
    int32_t place = -1;
    // If the read fails, the handle keeps its old value.
    if (!serial::readInt(is, place)) return is;
    // A place without a predefined handle, such as the -1 sent for other operators, gives a
    // substitute from madeByClient.
    if (!predefined().handleAt(place, m_handle)) m_handle = madeByClient<MPI_Op>();
    return is;
}

}  // namespace MPO
