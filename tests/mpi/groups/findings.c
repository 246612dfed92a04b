/* Group calls with wrong arguments, one scenario per case (the program's
 * argument).  Four clients; the group calls are local, so only rank 0
 * makes them, on the group of the world (4 ranks) unless a case says
 * otherwise.  The message code shows in the page that each entry links
 * to: code c links to node<c+1>.html.
@np 5
@exit 0
@case triplets_out_of_range
@args triplets_out_of_range
@expect-count 3 ERROR :MPI_Group_range_incl : First rank in triplet 0 is less than zero!
@expect-count 1 ERROR :MPI_Group_range_excl : Last rank in triplet 1 is less than zero!
@expect-count 1 ERROR: MPI_Group_range_incl: First rank in triplet 0 is out of Group!
@expect-count 3 ERROR: MPI_Group_range_incl: Last rank in triplet 0 is out of Group!
@reject twice to exclude
@reject Computed rank
@reject Stride
@expect-count 8 Error from rank 0
@reject Error from rank 1
@stdout triplets done
@case triplets_zero_stride
@args triplets_zero_stride
@regex Text: ERROR: MPI_Group_range_incl: Stride of triplet 0 is zero!\n\nOn Call: MPI_Group_range_incl\nfor MPI-Standard information see:\S+node82.html
@expect-count 1 ERROR: MPI_Group_range_excl: Stride of triplet 1 is zero!
@expect-count 1 ERROR: MPI_Group_range_incl: In triplet 0: First rank greater than last rank, but stride greater than 0 !
@expect-count 1 ERROR: MPI_Group_range_incl: In triplet 0: First rank less than last rank, but stride less than 0 !
@reject out of Group
@reject twice to exclude
@expect-count 4 Error from rank 0
@case triplets_overlap
@args triplets_overlap
@regex Text: ERROR: MPI_Group_range_incl: Rank 2 twice to exclude! \n\nOn Call: MPI_Group_range_incl\nfor MPI-Standard information see:\S+node80.html
@expect-count 1 ERROR: MPI_Group_range_excl: Rank 2 twice to exclude! 
@expect-count 1 ERROR: MPI_Group_range_excl: Rank 3 twice to exclude! 
@expect-count 1 ERROR: MPI_Group_range_excl: Rank 1 twice to exclude! 
@expect-count 4 Error from rank 0
@case triplets_silent
@args triplets_out_of_range
@env TEPLAX_DEBUG_MODE=-1
@reject Error from
@stdout triplets done
@case ranks_negative_repeated_too_large
@args ranks_mixed
@regex Text: ERROR:MPI_Group_incl: rank -2less than 0 !\nERROR: MPI_Group_incl: Rank 1 is not only once in array of ranks!\n\nOn Call: MPI_Group_incl\nfor MPI-Standard information see:\S+node84.html
@regex Text: ERROR: MPI_Group_incl: 1 rank\(s\) out of group!\n\nOn Call: MPI_Group_incl\nfor MPI-Standard information see:\S+node87.html
@regex Text: ERROR:MPI_Group_excl: rank -1less than 0 !\nERROR:MPI_Group_excl: rank -7less than 0 !\n\nOn Call: MPI_Group_excl
@expect-count 1 ERROR: MPI_Group_excl: 2 rank(s) out of group!
@expect-count 4 Error from rank 0
@case ranks_repeated_only
@args ranks_repeated
@regex Text: ERROR: MPI_Group_excl: Rank 3 is not only once in array of ranks!\nERROR: MPI_Group_excl: Rank 3 is not only once in array of ranks!\n\nOn Call: MPI_Group_excl\nfor MPI-Standard information see:\S+node80.html
@expect-count 2 Rank 3 is not only once in array of ranks!
@reject node84.html
@reject out of group
@expect-count 1 Error from rank 0
@case ranks_more_than_group
@args ranks_too_many
@expect-count 1 ERROR: MPI_Group_incl: More entries in ranks than nodes in first group!
@reject not only once
@reject out of group
@expect-count 1 Error from rank 0
@case count_zero_and_negative
@args counts
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Group_incl: Count= 0!New group will be MPI_GROUP_EMPTY !
@expect-count 1 Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Group_excl: Count= 0!New group will be identical to old group!
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Group_incl: Count = -1 less than 0 !
@expect-count 1 Error from rank 0
@expect-count 2 Warning from rank 0
@reject groups left
@case count_zero_errors_only
@args counts
@env TEPLAX_DEBUG_MODE=0
@reject Count= 0!
@expect-count 1 ERROR: MPI_Group_incl: Count = -1 less than 0 !
@case free_twice
@args free_twice
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Group_free: Group not valid!
@expect-count 1 Error from rank 0
@reject Warning from
@case free_twice_history
@args free_twice_history
@regex ERROR: MPI_Group_free: Group not valid!\n\nArgument: group\n\nInformation for Resource of type MPI_Group:\ncreated at findings.c line: 300\nLast 5 calls that used this resource \(most recent first\):\nfindings.c line: 301\nfreed at findings.c line: 302\n
@expect-count 1 Error from rank 0
@case free_null
@args free_null
@regex Error from rank 0\(Thread: 0\) with  Text: ERROR: MPI_Group_free: Group to free is already MPI_GROUP_NULL !\n\nOn Call: MPI_Group_free\nfor MPI-Standard information see:\S+node62.html
@reject Warning from
@stdout free of MPI_GROUP_NULL failed
@case free_null_errors_only
@args free_null
@env TEPLAX_DEBUG_MODE=0
@expect-count 1 ERROR: MPI_Group_free: Group to free is already MPI_GROUP_NULL !
@case use_of_freed_group
@args use_freed
@expect-count 1 ERROR: MPI_Group_size: Group1 not valid!
@expect-count 1 ERROR: MPI_Group_rank: Group1 not valid!
@expect-count 1 ERROR: MPI_Group_incl: Group1 not valid!
@expect-count 1 ERROR: MPI_Group_range_excl: Group1 not valid!
@expect-count 1 ERROR: MPI_Group_translate_ranks: Group1 not valid!
@expect-count 1 ERROR: MPI_Group_compare: Group2 not valid!
@reject not only once
@reject out of group
@reject less than 0
@reject in triplet
@expect-count 6 Error from rank 0
@stdout freed group used
@case null_group_argument
@args null_argument
@regex Text: WARNING: MPI_Group_union: Group1 is MPI_GROUP_NULL!\n\nOn Call: MPI_Group_union\nfor MPI-Standard information see:\S+node62.html
@regex Group1 is MPI_GROUP_NULL!.*?ERROR: MPI_Group_union: Group1 not valid!.*?WARNING: MPI_Group_intersection: Group2 is MPI_GROUP_NULL!.*?ERROR: MPI_Group_intersection: Group2 not valid!
@expect-count 1 WARNING: MPI_Group_size: Group1 is MPI_GROUP_NULL!
@expect-count 3 Error from rank 0
@expect-count 3 Warning from rank 0
@case null_group_argument_errors_only
@args null_argument
@env TEPLAX_DEBUG_MODE=0
@reject is MPI_GROUP_NULL!
@expect-count 3 Error from rank 0
@case null_group_argument_silent
@args null_argument
@env TEPLAX_DEBUG_MODE=-1
@reject Error from
@reject Warning from
@case free_empty_without_reference
@args free_empty
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Group_free: MPI_GROUP_EMPTY is freed more often than it was handed out!
@expect-count 1 Error from rank 0
@stdout refused with MPI_ERR_GROUP
@stdout job goes on
@case translate_ranks_out_of_group
@args translate
@np 2
@exit 139
@regex Text: ERROR: MPI_Group_translate_ranks: Rank -5 in ranks1 is less than 0 and not MPI_PROC_NULL !\n\nOn Call: MPI_Group_translate_ranks\nfor MPI-Standard information see:\S+node84.html
@regex Text: ERROR: MPI_Group_translate_ranks: 2 rank\(s\) in ranks1 out of first group!\n\nOn Call: MPI_Group_translate_ranks\nfor MPI-Standard information see:\S+node87.html
@expect-count 2 Error from rank 0
@case comm_group_of_null
@args comm_group_null
@expect-count 1 Error from rank 0(Thread: 0) with  Text: ERROR: MPI_Comm_group: Communicator is MPI_COMM_NULL!
@expect-count 1 Error from rank 0
@case leaked_groups
@args leak
@np 3
@expect-count 2 WARNING: MPI_Finalize: There are still 2 groups left ! 
@expect-count 2 Can`t give detailed information about the resources as no source-locations are present.
@reject Error from
@case leaked_groups_history
@args leak_history
@np 3
@expect-count 2 WARNING: MPI_Finalize: There are still 2 groups left ! 
@expect-count 2 Listing of information for all remaining Groups:
@regex Information for Resource of type MPI_Group:\ncreated at findings.c line: 400\nLast 5 calls that used this resource \(most recent first\):\nfindings.c line: 403\nfindings.c line: 402\nfindings.c line: 401\nnot yet freed.\n
@regex Information for Resource of type MPI_Group:\ncreated at findings.c line: 403\ndepends upon the following resources: \nfindings.c line: 400\nnot yet freed.\n
@reject freed at
@reject Error from
*/
#include <limits.h>
#include <stdio.h>
#include <string.h>

#include "teplax.h"

#define AT(line) line, "findings.c"

static int rank;

int main(int argc, char** argv) {
    const char* what = argc > 1 ? argv[1] : "";
    const int histories = strstr(what, "_history") != NULL;
    if (histories)
        MPI_SOURCEINFO_Init(&argc, &argv, AT(200));
    else
        MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_SELF, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Group world, g = MPI_GROUP_NULL, h = MPI_GROUP_NULL, copy, hidden;
    MPI_Comm_group(MPI_COMM_WORLD, &world);

    if (!strcmp(what, "leak") || !strcmp(what, "leak_history")) {
        /* Every client: two references of the world's group, one given
         * back; the other and a group made from it are never freed. */
        MPI_Group_free(&world);
        MPI_SOURCEINFO_Comm_group(MPI_COMM_WORLD, &g, AT(400));
        MPI_SOURCEINFO_Comm_group(MPI_COMM_WORLD, &h, AT(401));
        MPI_SOURCEINFO_Group_free(&g, AT(402));
        MPI_SOURCEINFO_Group_incl(h, 1, &rank, &g, AT(403));
        MPI_Finalize();
        return 0;
    }
    if (rank == 0) {
        if (!strcmp(what, "triplets_out_of_range")) {
            int a[1][3] = {{-1, 3, 1}}, b[1][3] = {{0, 5, 1}}, c[1][3] = {{4, 4, 1}};
            int d[1][3] = {{INT_MIN, INT_MAX, 1}}, e[2][3] = {{0, 2, 1}, {2, -3, -1}};
            /* After the first bad triplet no later one is walked: the
             * ranks 1 that the last two share are not reported. */
            int f[3][3] = {{-1, 3, 1}, {0, 1, 1}, {1, 2, 1}};
            MPI_Group_range_incl(world, 1, a, &g);
            MPI_Group_range_incl(world, 1, b, &g);
            MPI_Group_range_incl(world, 1, c, &g);
            MPI_Group_range_incl(world, 1, d, &g);
            MPI_Group_range_excl(world, 2, e, &g);
            MPI_Group_range_incl(world, 3, f, &g);
            printf("triplets done\n");
        } else if (!strcmp(what, "triplets_zero_stride")) {
            int a[1][3] = {{1, 3, 0}}, b[2][3] = {{0, 0, 1}, {2, 9, 0}};
            int up[1][3] = {{3, 1, 1}}, down[1][3] = {{1, 3, -1}};
            MPI_Group_range_incl(world, 1, a, &g);
            MPI_Group_range_excl(world, 2, b, &g);
            MPI_Group_range_incl(world, 1, up, &g);
            MPI_Group_range_incl(world, 1, down, &g);
        } else if (!strcmp(what, "triplets_overlap")) {
            int a[2][3] = {{0, 2, 2}, {1, 2, 1}}, b[3][3] = {{0, 3, 1}, {3, 2, -1}, {1, 1, 1}};
            MPI_Group_range_incl(world, 2, a, &g);
            MPI_Group_range_excl(world, 3, b, &g);
        } else if (!strcmp(what, "ranks_mixed")) {
            int a[4] = {1, -2, 1, 7}, b[4] = {-1, 4, -7, 5};
            MPI_Group_incl(world, 4, a, &g);
            MPI_Group_excl(world, 4, b, &g);
        } else if (!strcmp(what, "ranks_repeated")) {
            int a[3] = {3, 3, 3};
            MPI_Group_excl(world, 3, a, &g);
        } else if (!strcmp(what, "ranks_too_many")) {
            int a[5] = {0, 1, 2, 3, 3};
            MPI_Group_incl(world, 5, a, &g);
        } else if (!strcmp(what, "counts")) {
            int none[1] = {0};
            MPI_Group_incl(world, 0, none, &g);
            MPI_Group_excl(world, 0, none, &h);
            MPI_Group_free(&g);
            MPI_Group_free(&h);
            g = MPI_GROUP_NULL;
            MPI_Group_incl(world, -1, none, &g);
            if (g != MPI_GROUP_NULL) MPI_Group_free(&g);
        } else if (!strcmp(what, "free_twice") || !strcmp(what, "free_twice_history")) {
            /* A reference taken while checking is off keeps the group
             * alive in the library, so the second free is harmless there. */
            int n = -1;
            MPI_Group_free(&world);
            teplax_set_state(1);
            MPI_Comm_group(MPI_COMM_WORLD, &hidden);
            teplax_set_state(0);
            MPI_SOURCEINFO_Comm_group(MPI_COMM_WORLD, &g, AT(300));
            copy = g;
            MPI_SOURCEINFO_Group_size(g, &n, AT(301));
            MPI_SOURCEINFO_Group_free(&g, AT(302));
            MPI_SOURCEINFO_Group_free(&copy, AT(303));
            world = MPI_GROUP_NULL;
        } else if (!strcmp(what, "free_null")) {
            g = MPI_GROUP_NULL;
            if (MPI_Group_free(&g) != MPI_SUCCESS) printf("free of MPI_GROUP_NULL failed\n");
        } else if (!strcmp(what, "use_freed")) {
            int ranks[2] = {0, 0}, out[2], triplet[1][3] = {{0, 9, 0}}, n = -1, cmp = -1;
            teplax_set_state(1);
            MPI_Comm_group(MPI_COMM_WORLD, &hidden);
            teplax_set_state(0);
            MPI_Comm_group(MPI_COMM_WORLD, &g);
            copy = g;
            MPI_Group_free(&world);
            MPI_Group_free(&g);
            /* Each call names the freed group once: one error each, and
             * the rank lists are not judged. */
            MPI_Group_size(copy, &n);
            MPI_Group_rank(copy, &n);
            MPI_Group_incl(copy, 2, ranks, &h);
            MPI_Group_range_excl(copy, 1, triplet, &h);
            ranks[1] = -9;
            MPI_Group_translate_ranks(copy, 2, ranks, MPI_GROUP_EMPTY, out);
            MPI_Group_compare(MPI_GROUP_EMPTY, copy, &cmp);
            printf("freed group used\n");
            world = MPI_GROUP_NULL;
        } else if (!strcmp(what, "null_argument")) {
            int n = -1;
            MPI_Group_union(MPI_GROUP_NULL, world, &g);
            MPI_Group_intersection(world, MPI_GROUP_NULL, &g);
            MPI_Group_size(MPI_GROUP_NULL, &n);
        } else if (!strcmp(what, "free_empty")) {
            /* Two references handed out, three frees: the third is
             * refused instead of ending the process. */
            MPI_Group_difference(world, world, &g);
            MPI_Group_intersection(MPI_GROUP_EMPTY, world, &h);
            MPI_Group_free(&g);
            MPI_Group_free(&h);
            g = MPI_GROUP_EMPTY;
            if (MPI_Group_free(&g) == MPI_ERR_GROUP && g == MPI_GROUP_EMPTY) printf("refused with MPI_ERR_GROUP\n");
        } else if (!strcmp(what, "translate")) {
            /* The findings are the point: the real call then follows the
             * ranks outside the group and this MPI ends the process with a
             * segmentation fault (exit 139), so one client, whose group
             * has one rank, keeps the run deterministic. */
            int ranks[5] = {0, MPI_PROC_NULL, -5, 1, 9}, out[5];
            MPI_Group_translate_ranks(world, 5, ranks, world, out);
        } else if (!strcmp(what, "comm_group_null")) {
            MPI_Comm_group(MPI_COMM_NULL, &g);
            if (g != MPI_GROUP_NULL) MPI_Group_free(&g);
        }
    }
    if (world != MPI_GROUP_NULL) MPI_Group_free(&world);
    MPI_Barrier(MPI_COMM_WORLD);
    if (rank == 0 && !strcmp(what, "free_empty")) printf("job goes on\n");
    MPI_Finalize();
    return 0;
}
