// Registers every call class of the call table in the call factory, under
// its row's id.
#include "Factory.h"
#include "MPO_Space.h"
#include "mpo_calls.h"

namespace MPO {

void MPO_Space::initFactories() {
#define TEPLAX_CALL(id, Name, NAME, kind, si, blocking, params, args)                    \
    static_assert(MPO_##Name::kId == id, "MPO_" #Name " states another row's call id");  \
    our_call_factory.add<MPO_##Name>(id);
#define TEPLAX_TIMER(Name)
#include "profile/mpi_calls.def"
#undef TEPLAX_CALL
#undef TEPLAX_TIMER
}

}  // namespace MPO
