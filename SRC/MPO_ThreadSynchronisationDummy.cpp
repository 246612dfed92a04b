/*
 * Clears MPO_in_profile on entering as well as on leaving, whichever call object is passed.
 */
#include "MPO_ThreadSynchronisationDummy.h"

#include "mpo-profile-state.h"

namespace MPO {

void MPO_ThreadSynchronisationDummy::enterTEPLAX(MPO_Callobject*) { MPO_in_profile = 0; }
void MPO_ThreadSynchronisationDummy::leaveTEPLAX(MPO_Callobject*) { MPO_in_profile = 0; }

}  // namespace MPO
