#include "MPO_BlockingSpan.h"

#include "mpo-messenger.h"

namespace MPO {

// One group each, with no reply: the client goes on at once.
void MPO_BlockingSpan::notifyWaiting(int passed) {
    MPO_Space::our_channel.sendGroup(FAMILY_ID_CALL_WAITING, passed, nullptr, -1);
}

void MPO_BlockingSpan::notifyReturned() {
    MPO_Space::our_channel.sendGroup(FAMILY_ID_CALL_RETURNED, 0, nullptr, -1);
}

}  // namespace MPO
