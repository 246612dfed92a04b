// Registers every call class of the call table in the call factory, under
// its row's id.
#include <type_traits>

#include "Factory.h"
#include "MPO_Space.h"
#include "mpo_calls.h"

namespace MPO {

namespace {

// A class that states its id (MPO_Call) must state its row's.
template <class T, class = void>
struct StatesId {
    static constexpr bool as(int) { return true; }
};
template <class T>
struct StatesId<T, std::void_t<decltype(T::kId)>> {
    static constexpr bool as(int id) { return T::kId == id; }
};

}  // namespace

void MPO_Space::initFactories() {
#define TEPLAX_CALL(id, Name, NAME, kind, si, blocking, params, args)                         \
    static_assert(StatesId<MPO_##Name>::as(id), "MPO_" #Name " states another row's call id"); \
    our_call_factory.add<MPO_##Name>(id);
#define TEPLAX_TIMER(Name)
#include "profile/mpi_calls.def"
#undef TEPLAX_CALL
#undef TEPLAX_TIMER
}

}  // namespace MPO
