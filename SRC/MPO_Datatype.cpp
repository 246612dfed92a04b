#include "MPO_Datatype.h"

#include <map>

namespace MPO {

std::ostream& MPO_Datatype::debugout(std::ostream& os) const {
    auto it = our_datatype_names.find(*this);
    if (it != our_datatype_names.end()) return os << it->second;
    return os << "non-predefined datatype";
}

}  // namespace MPO
