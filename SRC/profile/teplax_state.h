// The re-entrancy state lives in the core now (mpo-profile-state.h); this
// name stays until the request calls include that header themselves.
#include "mpo-profile-state.h"
