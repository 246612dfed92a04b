// The ordinary entry points, plain and source-information, made from the
// call table.  Each builds its call object on the stack (handle arguments
// become MPO_Comm, MPO_Datatype, ... on the way) and hands it to
// checkedCall; a call that goes straight to the real function gets the
// arguments as given, MPI_COMM_WORLD mapped unless checking is off.
#include <type_traits>

#include "mpi_checked_call.h"
#include "mpo_calls.h"
#include "teplax.h"

#define TEPLAX_STRIP(...) __VA_ARGS__

// Every row must match mpi.h to the letter, const qualifiers included.
#define TEPLAX_CALL(id, Name, NAME, kind, si, blocking, params, args)                        \
    static_assert(std::is_same<decltype(&PMPI_##Name), int(*) params>::value,                 \
                  "the call table's parameters of MPI_" #Name " differ from mpi.h");          \
    static_assert(std::is_same<decltype(&MPI_##Name), int(*) params>::value,                  \
                  "the call table's parameters of MPI_" #Name " differ from mpi.h");
#define TEPLAX_TIMER(Name)
#include "mpi_calls.def"
#undef TEPLAX_CALL
#undef TEPLAX_TIMER

#define TEPLAX_ENTRY_OWN(Name, blocks, params, args)
#define TEPLAX_ENTRY_CHECKED(Name, blocks, params, args)                                   \
    extern "C" int MPI_##Name params {                                                     \
        MPO::MPO_##Name call args;                                                         \
        return MPO::checkedCall<blocks>(call, [&] { return MPO::RealCall<&PMPI_##Name>::call(TEPLAX_STRIP args); }); \
    }
#define TEPLAX_SOURCEINFO_OWN_1(Name, blocks, params, args)
#define TEPLAX_SOURCEINFO_OWN_0(Name, blocks, params, args)
#define TEPLAX_SOURCEINFO_CHECKED_0(Name, blocks, params, args)
#define TEPLAX_SOURCEINFO_CHECKED_1(Name, blocks, params, args)                            \
    extern "C" int MPI_SOURCEINFO_##Name(TEPLAX_STRIP params, int line, char* file) {      \
        MPO::MPO_##Name call args;                                                         \
        call.setSourceLocation(line, file);                                                \
        return MPO::checkedCall<blocks>(call, [&] { return MPO::RealCall<&PMPI_##Name>::call(TEPLAX_STRIP args); }); \
    }

#define TEPLAX_CALL(id, Name, NAME, kind, si, blocking, params, args)                        \
    TEPLAX_ENTRY_##kind(Name, TEPLAX_MAYBLOCK_##blocking, params, args)                      \
        TEPLAX_SOURCEINFO_##kind##_##si(Name, TEPLAX_MAYBLOCK_##blocking, params, args)
#define TEPLAX_TIMER(Name)
#include "mpi_calls.def"
