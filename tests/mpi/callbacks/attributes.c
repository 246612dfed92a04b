/* Handles that attribute callbacks make or free, 2 clients: the checks
 * know them as if the program had made them at the top level.  A copy
 * callback builds and commits a type for the duplicate, which the program
 * then sends with on it, and delete callbacks free the types; a library
 * keeps a private duplicate and its group cached on a communicator of the
 * program, freed by the delete callback; delete callbacks of attributes on
 * MPI_COMM_SELF free a communicator and a type at MPI_Finalize, latest
 * first, before the report of what is left; a copy callback posts a
 * receive that the program completes, and a delete callback completes one
 * that the program posted (with full histories too).
@np 3
@exit 0
@expect-count 1 End of Logfile
@reject all clients are pending
@case copy_and_delete
@args copy
@no-findings
@stdout rank 0: sent with the duplicate's type
@stdout rank 1: sent with the duplicate's type
@case private_duplicate
@args private
@no-findings
@stdout rank 0: library ran twice on its own duplicate
@stdout rank 1: library ran twice on its own duplicate
@case self_at_finalize
@args self
@no-findings
@stdout rank 0: MPI_COMM_SELF cleaned up latest first
@stdout rank 1: MPI_COMM_SELF cleaned up latest first
@case self_at_finalize_full_histories
@args self sourceinfo
@no-findings
@stdout rank 1: MPI_COMM_SELF cleaned up latest first
@case requests
@args requests
@no-findings
@reject Requests!
@stdout rank 0: requests of the callbacks completed
@stdout rank 1: requests of the callbacks completed
@case requests_full_histories
@args requests sourceinfo
@no-findings
@reject Requests!
@stdout rank 1: requests of the callbacks completed
@case made_in_callback_misused
@args misuse sourceinfo
@expect-count 2 ERROR: MPI_Sendrecv: datatype (sendtype) is not committed!
@expect-count 2 ERROR: MPI_Sendrecv: datatype (sendtype) is not valid!
@expect-count 4 Error from rank
@regex is not committed!\n\nArgument: datatype\n\nInformation for Resource of type MPI_Datatype:\ncreated at attributes.c line: 901\nnot yet commited.\n
@regex is not valid!\n\nArgument: datatype\n\nInformation for Resource of type MPI_Datatype:\ncreated at attributes.c line: 901\nnot yet commited.\nLast 5 calls that used this resource \(most recent first\):\nUnknown\nUnknown\nfreed at attributes.c line: 902\n
@reject Warning from rank
*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "teplax.h"

static int rank, sourceinfo = 0;

/* The type a copy callback builds for the duplicate, committed. */
static int copy_committed(MPI_Comm comm, int keyval, void* extra, void* in, void* out, int* flag) {
    MPI_Datatype* made = malloc(sizeof *made);
    (void)comm, (void)keyval, (void)extra, (void)in;
    MPI_Type_contiguous(2, MPI_INT, made);
    MPI_Type_commit(made);
    *(void**)out = made;
    *flag = 1;
    return MPI_SUCCESS;
}

static int delete_type(MPI_Comm comm, int keyval, void* value, void* extra) {
    MPI_Datatype* type = value;
    (void)comm, (void)keyval, (void)extra;
    MPI_Type_free(type);
    free(type);
    return MPI_SUCCESS;
}

/* The program's own type on the original communicator. */
static MPI_Datatype* new_pair(void) {
    MPI_Datatype* pair = malloc(sizeof *pair);
    MPI_Type_contiguous(2, MPI_INT, pair);
    MPI_Type_commit(pair);
    return pair;
}

/* A communicator with the program's type under a key of the callbacks,
 * and its duplicate; returns the type that the copy callback gave it. */
static MPI_Datatype* duplicate(MPI_Copy_function* copy_fn, MPI_Delete_function* delete_fn, int* keyval,
                               MPI_Comm* base, MPI_Comm* copy) {
    MPI_Datatype* type = NULL;
    int flag = 0;
    MPI_Keyval_create(copy_fn, delete_fn, keyval, NULL);
    MPI_Comm_dup(MPI_COMM_WORLD, base);
    MPI_Attr_put(*base, *keyval, new_pair());
    MPI_Comm_dup(*base, copy);
    MPI_Attr_get(*copy, *keyval, &type, &flag);
    return flag ? type : NULL;
}

static void copy_and_delete(void) {
    int keyval, x[2] = {rank, rank}, y[2] = {-1, -1};
    MPI_Comm base, copy;
    MPI_Status status;
    MPI_Datatype* type = duplicate(copy_committed, delete_type, &keyval, &base, &copy);
    if (type && MPI_Sendrecv(x, 1, *type, 1 - rank, 0, y, 1, *type, 1 - rank, 0, copy, &status) == MPI_SUCCESS &&
        y[1] == 1 - rank)
        printf("rank %d: sent with the duplicate's type\n", rank);
    MPI_Comm_free(&copy);
    MPI_Comm_free(&base);
    MPI_Keyval_free(&keyval);
}

/* The two calls below carry made-up lines, which the expectations name. */
static int copy_uncommitted(MPI_Comm comm, int keyval, void* extra, void* in, void* out, int* flag) {
    MPI_Datatype* made = malloc(sizeof *made);
    (void)comm, (void)keyval, (void)extra, (void)in;
    MPI_SOURCEINFO_Type_contiguous(2, MPI_INT, made, 901, "attributes.c");
    *(void**)out = made;
    *flag = 1;
    return MPI_SUCCESS;
}

static int delete_type_located(MPI_Comm comm, int keyval, void* value, void* extra) {
    (void)comm, (void)keyval, (void)extra;
    MPI_SOURCEINFO_Type_free(value, 902, "attributes.c");
    free(value);
    return MPI_SUCCESS;
}

/* A type that a copy callback made and forgot to commit, used; then used
 * again after the delete callback freed it.  A type built from it keeps
 * it alive in the library, so that the second use is safe to make. */
static void misuse(void) {
    int keyval, x[2] = {rank, rank}, y[2] = {-1, -1};
    MPI_Comm base, copy;
    MPI_Datatype gone, holder;
    MPI_Status status;
    gone = *duplicate(copy_uncommitted, delete_type_located, &keyval, &base, &copy);
    MPI_Type_contiguous(1, gone, &holder);
    MPI_Sendrecv(x, 1, gone, 1 - rank, 0, y, 2, MPI_INT, 1 - rank, 0, copy, &status);
    MPI_Comm_free(&copy);
    MPI_Sendrecv(x, 1, gone, 1 - rank, 0, y, 2, MPI_INT, 1 - rank, 0, base, &status);
    MPI_Type_free(&holder);
    MPI_Comm_free(&base);
    MPI_Keyval_free(&keyval);
}

/* A library's private duplicate of the program's communicator, with its
 * group, made at its first use and kept as an attribute. */
struct private_state {
    MPI_Comm comm;
    MPI_Group group;
};
static int library_key = MPI_KEYVAL_INVALID;

static int drop_private(MPI_Comm comm, int keyval, void* value, void* extra) {
    struct private_state* state = value;
    (void)comm, (void)keyval, (void)extra;
    MPI_Group_free(&state->group);
    MPI_Comm_free(&state->comm);
    free(state);
    return MPI_SUCCESS;
}

static int library_sum(MPI_Comm user, int value) {
    struct private_state* state = NULL;
    int flag = 0, sum = -1, size = -1;
    if (library_key == MPI_KEYVAL_INVALID) MPI_Keyval_create(MPI_NULL_COPY_FN, drop_private, &library_key, NULL);
    MPI_Attr_get(user, library_key, &state, &flag);
    if (!flag) {
        state = malloc(sizeof *state);
        MPI_Comm_dup(user, &state->comm);
        MPI_Comm_group(state->comm, &state->group);
        MPI_Attr_put(user, library_key, state);
    }
    MPI_Group_size(state->group, &size);
    MPI_Allreduce(&value, &sum, 1, MPI_INT, MPI_SUM, state->comm);
    return sum * size;
}

static void private_duplicate(void) {
    MPI_Comm user;
    MPI_Comm_split(MPI_COMM_WORLD, 0, rank, &user);
    if (library_sum(user, 1) == 4 && library_sum(user, 2) == 8)
        printf("rank %d: library ran twice on its own duplicate\n", rank);
    MPI_Comm_free(&user);
    MPI_Keyval_free(&library_key);
}

/* Clean-up at MPI_Finalize: the communicator's attribute is set first, the
 * type's second, so the type goes first; each callback runs once, which
 * the program says when it has ended. */
static MPI_Comm kept_comm;
static MPI_Datatype kept_type;
static int comm_runs = 0, type_runs = 0, latest_first = 0;

static int drop_comm(MPI_Comm comm, int keyval, void* value, void* extra) {
    (void)comm, (void)keyval, (void)value, (void)extra;
    if (!comm_runs++) MPI_Comm_free(&kept_comm);
    latest_first = type_runs == 1;
    return MPI_SUCCESS;
}

static int drop_type(MPI_Comm comm, int keyval, void* value, void* extra) {
    (void)comm, (void)keyval, (void)value, (void)extra;
    if (!type_runs++) MPI_Type_free(&kept_type);
    return MPI_SUCCESS;
}

static void after_finalize(void) {
    if (comm_runs == 1 && type_runs == 1 && latest_first)
        printf("rank %d: MPI_COMM_SELF cleaned up latest first\n", rank);
}

static void self_at_finalize(void) {
    int first, second;
    /* With full histories only located handles are counted as left. */
    if (sourceinfo) {
        MPI_SOURCEINFO_Comm_dup(MPI_COMM_WORLD, &kept_comm, __LINE__, __FILE__);
        MPI_SOURCEINFO_Type_vector(2, 1, 2, MPI_INT, &kept_type, __LINE__, __FILE__);
    } else {
        MPI_Comm_dup(MPI_COMM_WORLD, &kept_comm);
        MPI_Type_vector(2, 1, 2, MPI_INT, &kept_type);
    }
    MPI_Type_commit(&kept_type);
    MPI_Comm_create_keyval(MPI_COMM_NULL_COPY_FN, drop_comm, &first, NULL);
    MPI_Keyval_create(MPI_NULL_COPY_FN, drop_type, &second, NULL);
    MPI_Comm_set_attr(MPI_COMM_SELF, first, NULL);
    MPI_Attr_put(MPI_COMM_SELF, second, NULL);
    /* The attributes outlive their keys. */
    MPI_Comm_free_keyval(&first);
    MPI_Keyval_free(&second);
    atexit(after_finalize);
}

/* A copy callback posts a receive from the process itself for the
 * duplicate; a delete callback waits for the request it is given. */
static int received = 0;

static int copy_request(MPI_Comm comm, int keyval, void* extra, void* in, void* out, int* flag) {
    MPI_Request* request = malloc(sizeof *request);
    (void)comm, (void)keyval, (void)extra, (void)in;
    MPI_Irecv(&received, 1, MPI_INT, 0, 5, MPI_COMM_SELF, request);
    *(void**)out = request;
    *flag = 1;
    return MPI_SUCCESS;
}

static int wait_request(MPI_Comm comm, int keyval, void* value, void* extra) {
    (void)comm, (void)keyval, (void)extra;
    MPI_Wait(value, MPI_STATUS_IGNORE);
    free(value);
    return MPI_SUCCESS;
}

static void requests(void) {
    int keyval, flag = 0, mine = 0, x = 7;
    MPI_Comm base, copy;
    MPI_Request *posted = malloc(sizeof *posted), *made = NULL;
    MPI_Keyval_create(copy_request, wait_request, &keyval, NULL);
    MPI_Comm_dup(MPI_COMM_WORLD, &base);
    MPI_Irecv(&mine, 1, MPI_INT, 0, 6, MPI_COMM_SELF, posted);
    MPI_Attr_put(base, keyval, posted);
    MPI_Comm_dup(base, &copy);
    MPI_Attr_get(copy, keyval, &made, &flag);
    MPI_Send(&x, 1, MPI_INT, 0, 5, MPI_COMM_SELF);
    if (flag) MPI_Wait(made, MPI_STATUS_IGNORE);
    MPI_Send(&x, 1, MPI_INT, 0, 6, MPI_COMM_SELF);
    MPI_Comm_free(&copy);
    MPI_Comm_free(&base);
    MPI_Keyval_free(&keyval);
    if (flag && received == 7 && mine == 7) printf("rank %d: requests of the callbacks completed\n", rank);
}

int main(int argc, char** argv) {
    const char* what = argc > 1 ? argv[1] : "";
    sourceinfo = argc > 2 && !strcmp(argv[2], "sourceinfo");
    if (sourceinfo)
        MPI_SOURCEINFO_Init(&argc, &argv, 1, "attributes.c");
    else
        MPI_Init(&argc, &argv);
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (!strcmp(what, "copy")) copy_and_delete();
    if (!strcmp(what, "misuse")) misuse();
    if (!strcmp(what, "private")) private_duplicate();
    if (!strcmp(what, "self")) self_at_finalize();
    if (!strcmp(what, "requests")) requests();
    MPI_Finalize();
    return 0;
}
