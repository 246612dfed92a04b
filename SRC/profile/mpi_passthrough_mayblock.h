// Walks the rows of the pass-through table that may block: TEPLAX_PASSED(Name)
// once for each, in the table's order, whatever MPI version brought it.
// Define TEPLAX_PASSED before including this file (it may be included more
// than once).
#define TEPLAX_PASS(since, Name, params, args)
#define TEPLAX_PASS_MAKES(since, Name, params, args, after)
#define TEPLAX_PASS_FREES(since, Name, params, args, handle, after)
#define TEPLAX_PASS_REQUEST(since, Name, params, args, request)
#define TEPLAX_PASS_MAYBLOCK(since, Name, params, args) TEPLAX_PASSED(Name)
#define TEPLAX_PASS_MAKES_MAYBLOCK(since, Name, params, args, after) TEPLAX_PASSED(Name)
#define TEPLAX_PASS_FREES_MAYBLOCK(since, Name, params, args, handle, after) TEPLAX_PASSED(Name)
#include "mpi_passthrough.def"
#undef TEPLAX_PASS
#undef TEPLAX_PASS_MAKES
#undef TEPLAX_PASS_FREES
#undef TEPLAX_PASS_REQUEST
#undef TEPLAX_PASS_MAYBLOCK
#undef TEPLAX_PASS_MAKES_MAYBLOCK
#undef TEPLAX_PASS_FREES_MAYBLOCK
