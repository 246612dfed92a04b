// The re-entrancy flag and the application's checking switch.
#include "mpo-profile-state.h"

unsigned long MPO::MPO_switched_off_count = 0;
int MPO::MPO_run_state = MPO_RUN_NOT_STARTED;

extern "C" {

int MPO_in_profile = MPO_PROFILE_CHECKING;

// Values other than 0 and 1 change nothing; a repeated 1 is counted again.
void teplax_set_state(int state) {
    if (state == 0) MPO_in_profile = MPO_PROFILE_CHECKING;
    if (state == 1) {
        MPO_in_profile = MPO_PROFILE_SWITCHED_OFF;
        ++MPO::MPO_switched_off_count;
    }
}

// Also answers 1 while the checker is handling a call.
int teplax_get_state(void) { return MPO_in_profile != 0 ? 1 : 0; }

}
