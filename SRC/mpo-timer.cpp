#include "mpo-timer.h"

#include <unistd.h>

namespace MPO {

// A pause longer than one second is slept in one-second steps: usleep is
// not required to take more than that, and the setting may exceed 32 bits.
void MPO_Timer::sleep(long microseconds) {
    while (microseconds > 0) {
        long step = microseconds > 1000000 ? 1000000 : microseconds;
        if (step == 1000000)
            ::sleep(1);
        else
            ::usleep(static_cast<useconds_t>(step));
        microseconds -= step;
    }
}

}  // namespace MPO
