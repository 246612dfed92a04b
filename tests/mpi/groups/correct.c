/* A correct program that makes every group call, and gets no error and no
 * warning: this MPI hands out one handle for all references of a
 * communicator's group (and for every MPI_Comm_remote_group of an
 * intercommunicator, and MPI_GROUP_EMPTY for an empty result), and each
 * reference is freed on its own.
@exit 0
@no-findings
@stdout groups ok
@reject groups left
@case four_clients
@np 5
@case two_clients
@np 3
@case full_histories
@np 5
@args sourceinfo
@case errors_and_warnings_only
@np 5
@env TEPLAX_DEBUG_MODE=1
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int ok = 1;

static void expect(int condition, const char* what) {
    if (!condition) {
        ok = 0;
        printf("failed: %s\n", what);
    }
}

int main(int argc, char** argv) {
    int rank, size, n = -1, result = -1;
    if (argc > 1 && !strcmp(argv[1], "sourceinfo"))
        MPI_SOURCEINFO_Init(&argc, &argv, 30, "correct.c");
    else
        MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);

    /* Three references of one group: the world's twice and its
     * duplicate's once.  One given back, the others still valid. */
    MPI_Comm dup, sub;
    MPI_Group first, second, third, evens, odds, all, none, same, mine, back, rest;
    MPI_Comm_dup(MPI_COMM_WORLD, &dup);
    MPI_Comm_group(MPI_COMM_WORLD, &first);
    MPI_Comm_group(MPI_COMM_WORLD, &second);
    MPI_Comm_group(dup, &third);
    MPI_Group_free(&first);
    MPI_Group_size(second, &n);
    expect(n == size, "size of the world's group");
    MPI_Group_rank(third, &n);
    expect(n == rank, "rank in the world's group");
    MPI_Group_compare(second, third, &result);
    expect(result == MPI_IDENT, "compare of two references");
    MPI_Comm_create(MPI_COMM_WORLD, second, &sub);
    MPI_Comm_size(sub, &n);
    expect(n == size, "communicator made from a remaining reference");
    MPI_Comm_free(&sub);

    /* Rank lists and triplets; a descending triplet covers every rank. */
    {
        int list[64], k = 0, triplets[2][3] = {{size - 1, 0, -1}, {0, 0, 1}};
        int down[1][3] = {{size - 1, 0, -2}}, one[1][3] = {{size - 1, size - 1, -1}};
        for (int r = 0; r < size; r += 2) list[k++] = r;
        MPI_Group_incl(second, k, list, &evens);
        MPI_Group_excl(second, k, list, &odds);
        MPI_Group_range_incl(second, 1, triplets, &all);
        MPI_Group_size(all, &n);
        expect(n == size, "descending triplet");
        MPI_Group_range_excl(second, 1, down, &rest);
        MPI_Group_range_incl(second, 1, one, &mine);
        MPI_Group_size(mine, &n);
        expect(n == 1, "triplet of one rank");
        MPI_Group_free(&mine);
        MPI_Group_free(&rest);
        MPI_Group_excl(second, 1, triplets[1], &rest);
        MPI_Group_free(&rest);
    }
    MPI_Group_union(evens, odds, &same);
    MPI_Group_compare(same, all, &result);
    expect(result == MPI_SIMILAR || result == MPI_IDENT, "union of evens and odds");
    MPI_Group_intersection(evens, odds, &none);
    MPI_Group_size(none, &n);
    expect(n == 0, "intersection of evens and odds");
    MPI_Group_free(&none);
    MPI_Group_difference(third, third, &none);
    expect(none == MPI_GROUP_EMPTY, "difference of a group with itself");
    MPI_Group_free(&none);
    MPI_Group_compare(MPI_GROUP_EMPTY, MPI_GROUP_EMPTY, &result);
    {
        /* More ranks than the group has, repeated, and MPI_PROC_NULL. */
        int from[6] = {0, 0, MPI_PROC_NULL, 0, 0, 0}, to[6];
        from[3] = size - 1;
        MPI_Group_translate_ranks(all, 6, from, second, to);
        expect(to[0] == size - 1 && to[2] == MPI_PROC_NULL && to[3] == 0, "translated ranks");
    }
    MPI_Group_free(&same);
    MPI_Group_free(&all);
    MPI_Group_free(&evens);
    MPI_Group_free(&odds);
    MPI_Group_free(&second);
    MPI_Group_free(&third);
    MPI_Comm_free(&dup);

    /* The remote group of an intercommunicator between the two halves,
     * taken twice and given back twice. */
    {
        MPI_Comm half, inter;
        MPI_Comm_split(MPI_COMM_WORLD, rank % 2, rank, &half);
        MPI_Intercomm_create(half, 0, MPI_COMM_WORLD, rank % 2 ? 0 : 1, 7, &inter);
        MPI_Comm_remote_group(inter, &back);
        MPI_Comm_remote_group(inter, &first);
        MPI_Group_size(first, &n);
        expect(n == (rank % 2 ? (size + 1) / 2 : size / 2), "remote group size");
        MPI_Group_free(&back);
        MPI_Group_size(first, &n);
        MPI_Group_free(&first);
        MPI_Comm_free(&inter);
        MPI_Comm_free(&half);
    }

    /* A window's group, which a pass-through call hands out, twice. */
    {
        int cell = 0;
        MPI_Win win;
        MPI_Win_create(&cell, sizeof cell, sizeof cell, MPI_INFO_NULL, MPI_COMM_WORLD, &win);
        MPI_Win_get_group(win, &first);
        MPI_Win_get_group(win, &second);
        MPI_Group_free(&first);
        MPI_Group_size(second, &n);
        expect(n == size, "window group size");
        MPI_Group_free(&second);
        MPI_Win_free(&win);
    }

    MPI_Barrier(MPI_COMM_WORLD);
    if (rank == 0 && ok) printf("groups ok\n");
    MPI_Finalize();
    return 0;
}
