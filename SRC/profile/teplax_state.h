// The re-entrancy flag and checking switch of a process: not 0 means calls
// pass straight to the real library.
#ifndef TEPLAX_STATE_H
#define TEPLAX_STATE_H

extern "C" {
extern int MPO_in_profile;
void teplax_set_state(int state);
int teplax_get_state(void);
}

#endif
