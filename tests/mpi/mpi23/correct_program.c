/* A correct program that also uses MPI-2 and MPI-3 calls, 4 clients: in the
 * calls that pass through the checker and in the callbacks that the library
 * runs during a checked call, MPI_COMM_WORLD is the application world; the
 * handles those calls make are known to the checked calls that use them.
 * The program checks its own results and ends with exit 1 on a wrong one.
@np 5
@exit 0
@no-findings
@reject all clients are pending
@reject A Deadlock might have appeared
@expect-count 1 End of Logfile
@stdout world size 4
@stdout split_type size 4
@stdout Comm_get_attr tag_ub flag 1
@stdout Attr_get tag_ub flag 1
@stdout errhandler is MPI_ERRORS_RETURN
@stdout iallreduce sum 10
@stdout struct type sent, received and broadcast
@stdout create_group size 2
@stdout window put from the left neighbour, group size 4
@stdout delete callback size 4
@stdout operator size 4
@stdout nonblocking operator size 4
@case default
@case full_histories
@args sourceinfo
@case serialized
@env TEPLAX_SERIALIZE=1
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank = -1, failures = 0;
static int deleted_size = -1, op_size = -1;

static void expect(int ok, const char* what) {
    if (ok) return;
    ++failures;
    printf("rank %d: FAILED %s\n", rank, what);
}

static int delete_fn(MPI_Comm comm, int keyval, void* value, void* extra) {
    (void)comm, (void)keyval, (void)value, (void)extra;
    MPI_Comm_size(MPI_COMM_WORLD, &deleted_size);
    return MPI_SUCCESS;
}

static void sum_fn(void* in, void* inout, int* len, MPI_Datatype* type) {
    (void)type;
    MPI_Comm_size(MPI_COMM_WORLD, &op_size);
    for (int i = 0; i < *len; ++i) ((int*)inout)[i] += ((int*)in)[i];
}

/* The largest value any rank saw, -1 where the operator never ran. */
static int largest(int value) {
    int result = -1;
    MPI_Allreduce(&value, &result, 1, MPI_INT, MPI_MAX, MPI_COMM_WORLD);
    return result;
}

typedef struct {
    int i;
    double d;
} pair_t;

int main(int argc, char** argv) {
    int size = -1, n = -1, flag = 0;
    if (argc > 1 && strcmp(argv[1], "sourceinfo") == 0)
        MPI_SOURCEINFO_Init(&argc, &argv, 72, "correct_program.c");
    else
        MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    expect(size == 4, "world size");
    if (rank == 0) printf("world size %d\n", size);

    /* The MPI-3 form of asking for error codes. */
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    {
        MPI_Errhandler passed = MPI_ERRHANDLER_NULL, checked = MPI_ERRHANDLER_NULL;
        MPI_Comm_get_errhandler(MPI_COMM_WORLD, &passed);
        MPI_Errhandler_get(MPI_COMM_WORLD, &checked);
        expect(passed == MPI_ERRORS_RETURN && checked == MPI_ERRORS_RETURN, "error handler of the world");
        if (rank == 0 && passed == MPI_ERRORS_RETURN) printf("errhandler is MPI_ERRORS_RETURN\n");
    }

    /* The predefined attributes, on the world and on a communicator of one's own. */
    {
        int* ub = NULL;
        MPI_Comm_get_attr(MPI_COMM_WORLD, MPI_TAG_UB, &ub, &flag);
        expect(flag == 1 && ub && *ub >= 32767, "MPI_Comm_get_attr(MPI_TAG_UB)");
        if (rank == 0) printf("Comm_get_attr tag_ub flag %d\n", flag);
        flag = 0;
        MPI_Attr_get(MPI_COMM_WORLD, MPI_TAG_UB, &ub, &flag);
        expect(flag == 1 && ub && *ub >= 32767, "MPI_Attr_get(MPI_TAG_UB)");
        if (rank == 0) printf("Attr_get tag_ub flag %d\n", flag);
    }

    {
        MPI_Comm shared;
        int* ub = NULL;
        MPI_Comm_split_type(MPI_COMM_WORLD, MPI_COMM_TYPE_SHARED, rank, MPI_INFO_NULL, &shared);
        MPI_Comm_size(shared, &n);
        expect(n == 4, "split_type size");
        if (rank == 0) printf("split_type size %d\n", n);
        flag = 0;
        MPI_Comm_get_attr(shared, MPI_TAG_UB, &ub, &flag);
        expect(flag == 1, "MPI_TAG_UB of a communicator of one's own");
        MPI_Barrier(shared);
        MPI_Comm_free(&shared);
    }

    {
        MPI_Request r;
        MPI_Status status;
        MPI_Ibarrier(MPI_COMM_WORLD, &r);
        MPI_Wait(&r, &status);
    }

    {
        MPI_Request reqs[2];
        MPI_Status statuses[2];
        MPI_Op op;
        int in = rank + 1, out = -1, out2 = -1;
        MPI_Op_create(sum_fn, 1, &op);
        MPI_Iallreduce(&in, &out, 1, MPI_INT, MPI_SUM, MPI_COMM_WORLD, &reqs[0]);
        MPI_Iallreduce(&in, &out2, 1, MPI_INT, op, MPI_COMM_WORLD, &reqs[1]);
        MPI_Waitall(2, reqs, statuses);
        expect(out == 10 && out2 == 10, "iallreduce sums");
        if (rank == 0) printf("iallreduce sum %d\n", out);
        expect(op_size == -1 || op_size == 4, "size seen by the operator of MPI_Iallreduce");
        n = largest(op_size);
        if (rank == 0) printf("nonblocking operator size %d\n", n);

        op_size = -1;
        MPI_Allreduce(&in, &out, 1, MPI_INT, op, MPI_COMM_WORLD);
        expect(out == 10, "allreduce with the user operator");
        expect(op_size == -1 || op_size == 4, "size seen by the operator of MPI_Allreduce");
        n = largest(op_size);
        if (rank == 0) printf("operator size %d\n", n);
        MPI_Op_free(&op);
    }

    {
        pair_t p = {rank, rank + 0.5}, q[2] = {{-1, -1.0}, {-1, -1.0}};
        MPI_Aint base, displs[2];
        int lengths[2] = {1, 1};
        MPI_Datatype types[2] = {MPI_INT, MPI_DOUBLE}, pair, spaced;
        MPI_Status status;
        MPI_Get_address(&p, &base);
        MPI_Get_address(&p.i, &displs[0]);
        MPI_Get_address(&p.d, &displs[1]);
        displs[0] -= base;
        displs[1] -= base;
        MPI_Type_create_struct(2, lengths, displs, types, &pair);
        MPI_Type_create_resized(pair, 0, sizeof(pair_t), &spaced);
        MPI_Type_commit(&pair);
        MPI_Type_commit(&spaced);
        if (rank == 0) MPI_Send(&p, 1, pair, 1, 3, MPI_COMM_WORLD);
        if (rank == 1) {
            MPI_Recv(&q[0], 1, pair, 0, 3, MPI_COMM_WORLD, &status);
            expect(q[0].i == 0 && q[0].d == 0.5, "struct received");
        }
        q[0] = p;
        q[1] = p;
        MPI_Bcast(q, 2, spaced, 0, MPI_COMM_WORLD);
        expect(q[0].i == 0 && q[1].d == 0.5, "struct broadcast");
        if (rank == 0) printf("struct type sent, received and broadcast\n");
        MPI_Type_free(&spaced);
        MPI_Type_free(&pair);
    }

    {
        MPI_Group world, pairs;
        int firsts[2] = {0, 1};
        MPI_Comm_group(MPI_COMM_WORLD, &world);
        MPI_Group_incl(world, 2, firsts, &pairs);
        if (rank < 2) {
            MPI_Comm made;
            MPI_Comm_create_group(MPI_COMM_WORLD, pairs, 7, &made);
            MPI_Comm_size(made, &n);
            expect(n == 2, "create_group size");
            if (rank == 0) printf("create_group size %d\n", n);
            MPI_Barrier(made);
            MPI_Comm_free(&made);
        }
        MPI_Group_free(&pairs);
        MPI_Group_free(&world);
    }

    {
        int target = -1, mine = rank;
        MPI_Win win;
        MPI_Group group;
        MPI_Win_create(&target, sizeof(int), sizeof(int), MPI_INFO_NULL, MPI_COMM_WORLD, &win);
        MPI_Win_fence(0, win);
        MPI_Put(&mine, 1, MPI_INT, (rank + 1) % size, 0, 1, MPI_INT, win);
        MPI_Win_fence(0, win);
        expect(target == (rank + size - 1) % size, "window put");
        MPI_Win_get_group(win, &group);
        MPI_Group_size(group, &n);
        expect(n == 4, "window group size");
        if (rank == 0) printf("window put from the left neighbour, group size %d\n", n);
        MPI_Group_free(&group);
        MPI_Win_free(&win);
    }

    {
        int key = MPI_KEYVAL_INVALID, value = 5;
        MPI_Comm dup;
        MPI_Comm_create_keyval(MPI_COMM_NULL_COPY_FN, delete_fn, &key, NULL);
        MPI_Comm_dup(MPI_COMM_WORLD, &dup);
        MPI_Comm_set_attr(dup, key, &value);
        MPI_Comm_free(&dup);
        expect(deleted_size == 4, "size seen by the delete callback");
        if (rank == 0) printf("delete callback size %d\n", deleted_size);
        MPI_Comm_free_keyval(&key);
    }

    MPI_Finalize();
    fflush(stdout);
    return failures == 0 ? 0 : 1;
}
