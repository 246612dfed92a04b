/* Communicator management under check, one scenario per case (the
 * program's argument), 3 clients unless a case says otherwise.
@np 4
@exit 0
@case dup_split_compare_free
@args lifecycle
@stdout lifecycle ok
@reject Error from
@reject Warning from
@reject Text: NOTE: MPI_
@case split_undefined
@args split_undefined
@expect-count 1 WARNING: MPI_Comm_split: Color = MPI_UNDEFINED ! New communicator will be MPI_COMM_NULL.
@expect-count 1 ERROR: MPI_Comm_size: Communicator is MPI_COMM_NULL!
@reject not valid
@reject communicators left
@case split_undefined_errors_only
@args split_undefined
@env TEPLAX_DEBUG_MODE=0
@reject MPI_UNDEFINED
@expect-count 1 ERROR: MPI_Comm_size: Communicator is MPI_COMM_NULL!
@case split_negative_color
@args split_negative
@expect-count 3 ERROR: MPI_Comm_split: Color( != MPI_UNDEFINED) less than 0 !
@case compare_with_null
@args compare_null
@expect-count 3 ERROR: MPI_Comm_compare: Communicator is MPI_COMM_NULL!
@expect-count 3 Error from rank
@case compare_null_first
@args compare_null_first
@expect-count 3 ERROR: MPI_Comm_compare: Communicator is MPI_COMM_NULL!
@expect-count 3 Error from rank
@case double_free
@args double_free
@expect-count 3 ERROR: MPI_Comm_free: Communicator to be freed is already MPI_COMM_NULL!
@expect-count 3 Error from rank
@case free_unknown
@args free_unknown
@expect-count 3 ERROR: MPI_Comm_free : Communicator is not valid!
@case free_predefined
@args free_predefined
@expect-count 3 ERROR: MPI_Comm_free: Predefined communicator MPI_COMM_WORLD must not be freed!
@expect-count 3 ERROR: MPI_Comm_free: Predefined communicator MPI_COMM_SELF must not be freed!
@expect-count 6 Error from rank
@stdout world still 3
@case use_after_free
@np 2
@exit 139
@args use_after_free
@expect-count 1 ERROR: MPI_Comm_size :Communicator is not valid!
@case use_after_free_history
@np 2
@exit 139
@args use_after_free_history
@expect-count 1 ERROR: MPI_Comm_size :Communicator is not valid!
@expect Argument: comm
@expect Information for Resource of type MPI_Comm:
@expect created at management.c line: 201
@expect freed at management.c line: 203
@case create_group_not_valid
@args create_unknown_group
@expect-count 3 ERROR: MPI_Comm_create: Group is not valid!
@reject NOT a subset
@case create_group_larger_than_comm
@args create_larger
@expect-count 3 ERROR: MPI_Comm_create: Group is NOT a subset of communicator:
@expect-count 2  groupsize=3,  commsize=2
@case create_group_outside_comm
@np 5
@args create_outside
@expect-count 4 ERROR: MPI_Comm_create: Group is NOT a subset of communicator: 2 rank(s) not found in communicator! 
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank, size;

int main(int argc, char** argv) {
    const char* what = argc > 1 ? argv[1] : "";
    if (!strcmp(what, "use_after_free_history"))
        MPI_SOURCEINFO_Init(&argc, &argv, 80, "management.c");
    else
        MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    MPI_Comm dup = MPI_COMM_NULL, part = MPI_COMM_NULL, copy;
    int result = -1, n = -1;

    if (!strcmp(what, "lifecycle")) {
        int ok = 1;
        MPI_Comm_dup(MPI_COMM_WORLD, &dup);
        MPI_Comm_compare(MPI_COMM_WORLD, dup, &result);
        ok &= result == MPI_CONGRUENT;
        MPI_Comm_split(dup, rank % 2, -rank, &part);
        MPI_Comm_size(part, &n);
        ok &= n == (size + 1 - rank % 2) / 2;
        MPI_Comm_rank(part, &n);
        MPI_Comm_compare(part, part, &result);
        ok &= result == MPI_IDENT;
        MPI_Barrier(part);
        MPI_Comm empty = MPI_COMM_SELF;
        MPI_Comm_create(dup, MPI_GROUP_EMPTY, &empty);
        ok &= empty == MPI_COMM_NULL;
        MPI_Comm_free(&part);
        MPI_Comm_free(&dup);
        ok &= part == MPI_COMM_NULL && dup == MPI_COMM_NULL;
        if (rank == 0 && ok) printf("lifecycle ok\n");
    } else if (!strcmp(what, "split_undefined")) {
        MPI_Comm_split(MPI_COMM_WORLD, rank == 0 ? MPI_UNDEFINED : 1, 0, &part);
        MPI_Comm_size(part, &n);
        if (part != MPI_COMM_NULL) MPI_Comm_free(&part);
    } else if (!strcmp(what, "split_negative")) {
        MPI_Comm_split(MPI_COMM_WORLD, -5, 0, &part);
    } else if (!strcmp(what, "compare_null")) {
        MPI_Comm_compare(MPI_COMM_WORLD, MPI_COMM_NULL, &result);
    } else if (!strcmp(what, "compare_null_first")) {
        MPI_Comm_compare(MPI_COMM_NULL, MPI_COMM_WORLD, &result);
    } else if (!strcmp(what, "double_free")) {
        MPI_Comm_dup(MPI_COMM_WORLD, &dup);
        MPI_Comm_free(&dup);
        MPI_Comm_free(&dup); /* now MPI_COMM_NULL: the real call fails cleanly */
    } else if (!strcmp(what, "free_unknown")) {
        /* A live communicator the checker never saw. */
        teplax_set_state(1);
        MPI_Comm_dup(MPI_COMM_SELF, &dup);
        teplax_set_state(0);
        MPI_Comm_free(&dup);
    } else if (!strcmp(what, "free_predefined")) {
        MPI_Comm world = MPI_COMM_WORLD, self = MPI_COMM_SELF;
        MPI_Comm_set_errhandler(MPI_COMM_SELF, MPI_ERRORS_RETURN);
        MPI_Comm_free(&world);
        MPI_Comm_free(&self);
        MPI_Barrier(MPI_COMM_WORLD);
        MPI_Comm_size(MPI_COMM_WORLD, &n);
        MPI_Comm_size(MPI_COMM_SELF, &result);
        if (rank == 0) printf("world still %d\n", n);
    } else if (!strcmp(what, "use_after_free")) {
        /* The finding is the point: the real call then follows the stale
         * handle and this MPI ends the process with a segmentation fault
         * (exit 139), so one client keeps the run deterministic. */
        MPI_Comm_dup(MPI_COMM_WORLD, &dup);
        copy = dup;
        MPI_Comm_free(&dup);
        MPI_Comm_size(copy, &n);
    } else if (!strcmp(what, "use_after_free_history")) {
        MPI_SOURCEINFO_Comm_dup(MPI_COMM_WORLD, &dup, 201, "management.c");
        copy = dup;
        MPI_SOURCEINFO_Comm_free(&dup, 203, "management.c");
        MPI_SOURCEINFO_Comm_size(copy, &n, 204, "management.c");
    } else if (!strcmp(what, "create_unknown_group")) {
        MPI_Group group;
        teplax_set_state(1);
        MPI_Comm_group(MPI_COMM_SELF, &group);
        teplax_set_state(0);
        MPI_Comm_create(MPI_COMM_SELF, group, &dup);
        if (dup != MPI_COMM_NULL) MPI_Comm_free(&dup);
        teplax_set_state(1);
        MPI_Group_free(&group);
        teplax_set_state(0);
    } else if (!strcmp(what, "create_larger") || !strcmp(what, "create_outside")) {
        /* Halves of the world, each given a group that is not inside it:
         * the whole world, or the other half. */
        MPI_Group world, other;
        const int half = size / 2, mine = rank < half ? 0 : 1;
        int ranks[8], k = 0;
        MPI_Comm_split(MPI_COMM_WORLD, mine, rank, &part);
        MPI_Comm_group(MPI_COMM_WORLD, &world);
        for (int r = 0; r < size; ++r)
            if ((r < half ? 0 : 1) != mine) ranks[k++] = r;
        MPI_Group_incl(world, k, ranks, &other);
        MPI_Comm_create(part, !strcmp(what, "create_larger") ? world : other, &dup);
        if (dup != MPI_COMM_NULL) MPI_Comm_free(&dup);
        MPI_Group_free(&other);
        MPI_Group_free(&world);
        MPI_Comm_free(&part);
    } else {
        printf("unknown scenario %s\n", what);
    }
    MPI_Finalize();
    return 0;
}
