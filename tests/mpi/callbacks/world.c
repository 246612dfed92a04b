/* What the callbacks of a correct program are handed, 2 clients: an error
 * handler and the copy and delete functions set on MPI_COMM_WORLD get
 * MPI_COMM_WORLD itself (and MPI calls they make on it act on the
 * application's world of 2), those of any other communicator get that one;
 * the handlers of a window and of files get theirs, the predefined copy
 * functions and the extra state work as without the checker, the handlers
 * the program made come back as they were made, and
 * MPI_Comm_get_name names MPI_COMM_WORLD as the library does (and keeps a
 * name set on it).  Every line printed is what the program prints without
 * the checker.
@np 3
@exit 0
@no-findings
@case default
@stdout rank 0: handler of MPI_Errhandler_create: MPI_COMM_WORLD 1, code 15
@stdout rank 0: handler of MPI_Comm_create_errhandler: MPI_COMM_WORLD 1, code 15
@stdout rank 0: handler called by the program: MPI_COMM_WORLD 1, code 16
@stdout rank 0: handler called through the library: MPI_COMM_WORLD 1, code 16
@stdout rank 0: handler on a duplicate: the duplicate 1, code 16
@stdout rank 0: handlers got back as made: 1 1
@stdout rank 0: copy function of MPI_Keyval_create: MPI_COMM_WORLD 1, size 2, extra 1
@stdout rank 1: copy function of MPI_Comm_create_keyval: MPI_COMM_WORLD 1, size 2, extra 1
@stdout rank 0: delete function on the duplicate: the duplicate 1, extra 1
@stdout rank 0: delete function on MPI_COMM_WORLD: MPI_COMM_WORLD 1, extra 1
@stdout rank 0: predefined copy functions: dup 1 (value 1), null 0
@stdout rank 0: type copy function: the type 1, extra 1
@stdout rank 0: window handler: the window 1, code 16
@stdout rank 0: file handler: MPI_FILE_NULL 1, code 42
@stdout rank 0: name MPI_COMM_WORLD, set name app world, duplicate ''
@stdout rank 1: name MPI_COMM_WORLD, set name app world, duplicate ''
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

static int rank = -1, marker = 7;
static const char* by = "";
static MPI_Comm expected = MPI_COMM_NULL;

static void handler(MPI_Comm* comm, int* code, ...) {
    int class = -1;
    MPI_Error_class(*code, &class);
    printf("rank %d: handler %s: %s %d, code %d\n", rank, by,
           expected == MPI_COMM_WORLD ? "MPI_COMM_WORLD" : "the duplicate", *comm == expected, class);
}

static int copy(MPI_Comm comm, int keyval, void* extra, void* in, void* out, int* flag) {
    int size = -1;
    (void)keyval;
    MPI_Comm_size(comm, &size);
    printf("rank %d: copy function %s: MPI_COMM_WORLD %d, size %d, extra %d\n", rank, by, comm == MPI_COMM_WORLD,
           size, extra == &marker);
    *(void**)out = in;
    *flag = 1;
    return MPI_SUCCESS;
}

static int erase(MPI_Comm comm, int keyval, void* value, void* extra) {
    (void)keyval, (void)value;
    printf("rank %d: delete function %s: %s %d, extra %d\n", rank, by,
           expected == MPI_COMM_WORLD ? "MPI_COMM_WORLD" : "the duplicate", comm == expected, extra == &marker);
    return MPI_SUCCESS;
}

static MPI_Datatype copied_type = MPI_DATATYPE_NULL;

static int type_copy(MPI_Datatype type, int keyval, void* extra, void* in, void* out, int* flag) {
    (void)keyval;
    printf("rank %d: type copy function: the type %d, extra %d\n", rank, type == copied_type, extra == &marker);
    *(void**)out = in;
    *flag = 1;
    return MPI_SUCCESS;
}

static MPI_Win window = MPI_WIN_NULL;

static void window_handler(MPI_Win* win, int* code, ...) {
    int class = -1;
    MPI_Error_class(*code, &class);
    printf("rank %d: window handler: the window %d, code %d\n", rank, *win == window, class);
}

static void file_handler(MPI_File* file, int* code, ...) {
    int class = -1;
    MPI_Error_class(*code, &class);
    printf("rank %d: file handler: MPI_FILE_NULL %d, code %d\n", rank, *file == MPI_FILE_NULL, class);
}

/* Rank 1 sends four ints where rank 0 takes one. */
static void truncated_receive(void) {
    int x[4] = {1, 2, 3, 4};
    expected = MPI_COMM_WORLD;
    if (rank == 0)
        MPI_Recv(x, 1, MPI_INT, 1, 0, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
    else
        MPI_Send(x, 4, MPI_INT, 0, 0, MPI_COMM_WORLD);
}

int main(int argc, char** argv) {
    MPI_Errhandler old_style, new_style, got_old, got_new;
    MPI_Comm dup, world = MPI_COMM_WORLD;
    int keyval, dup_key, null_key, type_key, code = MPI_ERR_OTHER, flag = 0, len = 0, *value = NULL;
    char name[MPI_MAX_OBJECT_NAME], set[MPI_MAX_OBJECT_NAME], dup_name[MPI_MAX_OBJECT_NAME];
    MPI_Datatype type;
    MPI_Init(&argc, &argv);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);

    /* Error handlers on MPI_COMM_WORLD, both kinds, and on a duplicate. */
    MPI_Errhandler_create(handler, &old_style);
    MPI_Errhandler_set(MPI_COMM_WORLD, old_style);
    by = "of MPI_Errhandler_create";
    truncated_receive();
    MPI_Comm_create_errhandler(handler, &new_style);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, new_style);
    by = "of MPI_Comm_create_errhandler";
    truncated_receive();
    MPI_Errhandler_get(MPI_COMM_WORLD, &got_new);
    MPI_Comm_get_errhandler(MPI_COMM_WORLD, &got_old);
    if (rank == 0) {
        by = "called by the program";
        handler(&world, &code);
        by = "called through the library";
        MPI_Comm_call_errhandler(MPI_COMM_WORLD, MPI_ERR_OTHER);
        printf("rank %d: handlers got back as made: %d %d\n", rank, got_new == new_style, got_old == new_style);
    }
    MPI_Errhandler_free(&got_new);
    MPI_Errhandler_free(&got_old);
    MPI_Comm_dup(MPI_COMM_WORLD, &dup);
    MPI_Comm_set_errhandler(dup, old_style);
    if (rank == 0) {
        expected = dup;
        by = "on a duplicate";
        MPI_Comm_call_errhandler(dup, MPI_ERR_OTHER);
    }
    MPI_Comm_free(&dup);
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Errhandler_free(&old_style);
    MPI_Errhandler_free(&new_style);

    /* Copy and delete functions of an attribute on MPI_COMM_WORLD. */
    if (rank == 0) {
        by = "of MPI_Keyval_create";
        MPI_Keyval_create(copy, erase, &keyval, &marker);
    } else {
        by = "of MPI_Comm_create_keyval";
        MPI_Comm_create_keyval(copy, erase, &keyval, &marker);
    }
    MPI_Comm_create_keyval(MPI_COMM_DUP_FN, MPI_COMM_NULL_DELETE_FN, &dup_key, NULL);
    MPI_Keyval_create(MPI_NULL_COPY_FN, MPI_NULL_DELETE_FN, &null_key, NULL);
    MPI_Attr_put(MPI_COMM_WORLD, keyval, &marker);
    MPI_Comm_set_attr(MPI_COMM_WORLD, dup_key, &marker);
    MPI_Attr_put(MPI_COMM_WORLD, null_key, &marker);
    MPI_Comm_dup(MPI_COMM_WORLD, &dup);
    MPI_Comm_get_attr(dup, dup_key, &value, &flag);
    if (rank == 0) printf("rank %d: predefined copy functions: dup %d (value %d),", rank, flag, value == &marker);
    MPI_Attr_get(dup, null_key, &value, &flag);
    if (rank == 0) printf(" null %d\n", flag);
    by = "on the duplicate";
    expected = dup;
    MPI_Comm_free(&dup);
    by = "on MPI_COMM_WORLD";
    expected = MPI_COMM_WORLD;
    MPI_Attr_delete(MPI_COMM_WORLD, keyval);
    MPI_Comm_delete_attr(MPI_COMM_WORLD, dup_key);
    MPI_Attr_delete(MPI_COMM_WORLD, null_key);
    MPI_Keyval_free(&keyval);
    MPI_Comm_free_keyval(&dup_key);
    MPI_Keyval_free(&null_key);

    /* A type's copy function. */
    MPI_Type_create_keyval(type_copy, MPI_TYPE_NULL_DELETE_FN, &type_key, &marker);
    MPI_Type_contiguous(2, MPI_INT, &copied_type);
    MPI_Type_set_attr(copied_type, type_key, &marker);
    MPI_Type_dup(copied_type, &type);
    MPI_Type_free(&type);
    MPI_Type_free(&copied_type);
    MPI_Type_free_keyval(&type_key);

    /* Handlers of a window and of files. */
    MPI_Win_create(&marker, sizeof marker, sizeof marker, MPI_INFO_NULL, MPI_COMM_WORLD, &window);
    MPI_Win_create_errhandler(window_handler, &new_style);
    MPI_Win_set_errhandler(window, new_style);
    MPI_Errhandler_free(&new_style);
    if (rank == 0) MPI_Win_call_errhandler(window, MPI_ERR_OTHER);
    MPI_Win_free(&window);
    MPI_File_create_errhandler(file_handler, &new_style);
    MPI_File_set_errhandler(MPI_FILE_NULL, new_style);
    if (rank == 0) {
        MPI_File file = MPI_FILE_NULL;
        MPI_File_open(MPI_COMM_SELF, "no such directory/no such file", MPI_MODE_RDONLY, MPI_INFO_NULL, &file);
    }
    MPI_File_set_errhandler(MPI_FILE_NULL, MPI_ERRORS_RETURN);
    MPI_Errhandler_free(&new_style);

    /* The name of MPI_COMM_WORLD. */
    MPI_Comm_get_name(MPI_COMM_WORLD, name, &len);
    MPI_Comm_set_name(MPI_COMM_WORLD, "app world");
    MPI_Comm_get_name(MPI_COMM_WORLD, set, &len);
    MPI_Comm_dup(MPI_COMM_WORLD, &dup);
    MPI_Comm_get_name(dup, dup_name, &len);
    MPI_Comm_free(&dup);
    printf("rank %d: name %s, set name %s, duplicate '%s'\n", rank, name, set, dup_name);
    MPI_Finalize();
    return 0;
}
