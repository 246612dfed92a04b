#include "MPO_Op.h"

#include <map>

namespace MPO {

std::ostream& MPO_Op::debugout(std::ostream& os) const {
    auto it = our_op_names.find(*this);
    if (it != our_op_names.end()) return os << it->second;
    return os << "non-predefined operator";
}

}  // namespace MPO
