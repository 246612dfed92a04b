#include "mpo-state.h"

#include <cassert>

#include "mpo_serial.h"

namespace MPO {

std::ostream& MPO_State::save(std::ostream& os) const {
    serial::writeInt(os, my_id);
    return os;
}

std::istream& MPO_State::restore(std::istream& is) {
    int32_t id = 0;
    serial::readInt(is, id);
    my_id = static_cast<MPO_STATE_ID>(id);
    assert(my_id > 0);
    assert(my_id < MPO_LAST_STATE_ID);
    return is;
}

}  // namespace MPO
