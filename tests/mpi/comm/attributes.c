/* Attributes and key values under check, 4 clients.  The predefined
 * attributes are the library's, whichever communicator names them.
@np 5
@exit 0
@case predefined_and_own_attributes
@args correct
@stdout attributes ok
@no-findings
@reject Text: NOTE: MPI_
@case comm_null
@args null
@expect-count 4 ERROR: MPI_Attr_get: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Attr_put: Communicator is MPI_COMM_NULL!
@expect-count 4 ERROR: MPI_Attr_delete: Communicator is MPI_COMM_NULL!
@expect-count 12 Error from rank
@reject ERROR: MPI_Topo_test
@stdout after null
@case comm_null_below_gate
@args null
@env TEPLAX_DEBUG_MODE=-1
@reject Error from rank
@case unknown_communicator
@args unknown
@expect-count 4 ERROR: MPI_Attr_get : Communicator is not valid!
@expect-count 4 ERROR: MPI_Attr_put : Communicator is not valid!
@expect-count 8 Error from rank
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank;

int main(int argc, char** argv) {
    MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    const char* what = argc > 1 ? argv[1] : "";
    int flag = -1, status = -1, key = MPI_KEYVAL_INVALID, value = 17;
    void* got = NULL;

    if (!strcmp(what, "correct")) {
        int ok = 1, worldBound, dupBound;
        MPI_Comm dup, part;
        MPI_Attr_get(MPI_COMM_WORLD, MPI_TAG_UB, &got, &flag);
        ok &= flag && got && *(int*)got >= 32767;
        worldBound = flag && got ? *(int*)got : -1;
        MPI_Comm_dup(MPI_COMM_WORLD, &dup);
        MPI_Attr_get(dup, MPI_TAG_UB, &got, &flag);
        ok &= flag && got;
        dupBound = flag && got ? *(int*)got : -2;
        ok &= dupBound == worldBound;
        MPI_Comm_split(dup, rank % 2, rank, &part);
        MPI_Attr_get(part, MPI_WTIME_IS_GLOBAL, &got, &flag);
        MPI_Attr_get(part, MPI_HOST, &got, &flag);
        MPI_Attr_get(part, MPI_IO, &got, &flag);
        ok &= flag != 0;
        MPI_Keyval_create(MPI_NULL_COPY_FN, MPI_NULL_DELETE_FN, &key, NULL);
        MPI_Attr_put(dup, key, &value);
        MPI_Attr_get(dup, key, &got, &flag);
        ok &= flag && got == &value;
        MPI_Attr_delete(dup, key);
        MPI_Attr_get(dup, key, &got, &flag);
        ok &= flag == 0;
        MPI_Keyval_free(&key);
        MPI_Topo_test(part, &status);
        ok &= status == MPI_UNDEFINED;
        MPI_Comm_free(&part);
        MPI_Comm_free(&dup);
        if (rank == 0 && ok) printf("attributes ok\n");
    } else if (!strcmp(what, "null")) {
        MPI_Keyval_create(MPI_NULL_COPY_FN, MPI_NULL_DELETE_FN, &key, NULL);
        MPI_Attr_get(MPI_COMM_NULL, MPI_TAG_UB, &got, &flag);
        MPI_Attr_put(MPI_COMM_NULL, key, &value);
        MPI_Attr_delete(MPI_COMM_NULL, key);
        MPI_Topo_test(MPI_COMM_NULL, &status);
        MPI_Keyval_free(&key);
        if (rank == 0) printf("after null\n");
    } else if (!strcmp(what, "unknown")) {
        /* A live communicator the checker never saw. */
        MPI_Comm unseen;
        teplax_set_state(1);
        MPI_Comm_dup(MPI_COMM_SELF, &unseen);
        teplax_set_state(0);
        MPI_Keyval_create(MPI_NULL_COPY_FN, MPI_NULL_DELETE_FN, &key, NULL);
        MPI_Attr_put(unseen, key, &value);
        MPI_Attr_get(unseen, MPI_TAG_UB, &got, &flag);
        MPI_Topo_test(unseen, &status);
        MPI_Keyval_free(&key);
        teplax_set_state(1);
        MPI_Comm_free(&unseen);
        teplax_set_state(0);
    } else {
        printf("unknown scenario %s\n", what);
    }
    MPI_Finalize();
    return 0;
}
