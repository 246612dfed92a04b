/* The error-handler registry counts references as the MPI library does: a
 * handler lives while its handle or a communicator refers to it.  Two
 * application processes; each case runs one part of the program.
 *
 * Correct programs, with their histories (MPI_SOURCEINFO_Init): the
 * get-then-free idiom through the MPI-1 calls and through the MPI-2 ones
 * (create, set on a duplicate, get, free the reference got, free, free the
 * duplicate); the creator's reference still valid after the reference
 * got was freed and the duplicate too; a handler that a duplicate of MPI_COMM_WORLD took over and
 * that is got back and freed after the world's own handle was freed; a
 * handler replaced on its communicator and then freed.  Nothing is left
 * over, and nothing is reported.
@np 3
@exit 0
@reject all clients are pending
@case get_then_free_mpi1
@args get_then_free_mpi1
@no-findings
@reject errorhandlers left
@expect-count 1 End of Logfile
@expect-count 2 NOTE: the run needed a maximum of 1 Errhandlers ! 
@file-expect Teplax_ress_errhandler_usage.0.mdg #Time	Resources-Used
@file-expect Teplax_ress_errhandler_usage.0.mdg 	0
@case get_then_free_mpi2
@args get_then_free_mpi2
@no-findings
@reject errorhandlers left
@expect-count 1 End of Logfile
@case reference_outlives_duplicate
@args reference_outlives_duplicate
@no-findings
@reject errorhandlers left
@case inherited
@args inherited
@no-findings
@reject errorhandlers left
@stdout rank 0: the world's handler came back
@case replaced
@args replaced
@no-findings
@reject errorhandlers left
@case queries
@args queries
@env TEPLAX_TRACE_CALLS=2
@no-findings
@expect-count 2 MPI_Get_processor_name(*name, *resultlen)
@expect-count 2 MPI_Get_version(*version, *subversion)
@stdout rank 0: version 3.1
 *
 * A handler the application never frees is listed at MPI_Finalize, with
 * its history when the run has them and in the usage file either way.
@case leaked
@args leaked
@expect-count 2 WARNING: MPI_Finalize: There are still 1 errorhandlers left ! 
@regex Listing of information for all remaining Errhandlers:\n\nInformation for Resource of type MPI_Errhandler:\ncreated at registry.c line: \d+\nLast 5 calls that used this resource \(most recent first\):\nregistry.c line: \d+\nnot yet freed.\n\n
@file-expect Teplax_ress_errhandler_usage.0.mdg #Time	Resources-Used
@file-expect Teplax_ress_errhandler_usage.1.mdg 	1
@reject Error from rank
@case leaked_without_locations
@args leaked_plain
@expect-count 2 WARNING: MPI_Finalize: There are still 1 errorhandlers left ! 
@expect Can`t give detailed information about the resources as no source-locations are present.
@file-expect Teplax_ress_errhandler_usage.0.mdg #Time	Resources-Used
@reject Error from rank
 *
 * A handler whose last reference the application freed is not valid any
 * more: setting it, or freeing it again, is an error.  (The library keeps
 * the handler alive through references made with checking off, so that the
 * real calls stay sound.)
@case freed_then_set
@args freed_then_set
@expect-count 2 Text: ERROR: MPI_Errhandler_set: errhandler is not valid!
@regex ERROR: MPI_Errhandler_set: errhandler is not valid!\n\nOn Call
@expect-count 2 Text: ERROR: MPI_Errhandler_free: errhandler is not valid!
@regex ERROR: MPI_Errhandler_free: errhandler is not valid!\n\nArgument: errhandler\n\nInformation for Resource of type MPI_Errhandler:\ncreated at registry.c line: \d+\n.*freed at registry.c line: \d+\n
@expect-count 4 Error from rank
@reject errorhandlers left
 *
 * Bad arguments, with MPI_ERRORS_RETURN set through MPI_Errhandler_set
 * alone: the checker reports each, the library returns an error code, and
 * the program goes on to MPI_Finalize.  A handler variable that is missing
 * is never read.
@case errors_return
@args errors_return
@expect-count 2 ERROR: MPI_Barrier: Communicator is MPI_COMM_NULL!
@stdout rank 0: MPI_Barrier returned an error
@stdout rank 1: MPI_Barrier returned an error
@expect-count 1 End of Logfile
@case bad_arguments
@args bad_arguments
@expect-count 2 Text: ERROR: MPI_Errhandler_get: Communicator is MPI_COMM_NULL!
@expect-count 2 Text: ERROR: MPI_Errhandler_set: Communicator is MPI_COMM_NULL!
@reject Communicator is not valid!
@expect-count 2 Text: ERROR: MPI_Errhandler_get: errhandler is a null pointer!
@expect-count 2 Text: ERROR: MPI_Errhandler_free: errhandler is a null pointer!
@expect-count 2 Text: ERROR: MPI_Errhandler_create: errhandler is a null pointer!
@expect-count 2 Text: ERROR: MPI_Errhandler_set: errhandler is not valid!
@expect-count 12 Error from rank
@reject Argument:
@stdout rank 0: 6 calls returned an error
@stdout rank 1: 6 calls returned an error
@expect-count 1 End of Logfile
 *
 * Error codes are judged against the codes the library uses now: its own
 * beyond the 54 of MPI-1, and the code above the last one, which is not
 * valid until the application adds a class and a code.
@case error_codes
@args error_codes
@expect-count 4 Text: ERROR: MPI_Error_class: errorcode is not valid!
@expect-count 2 Text: ERROR: MPI_Error_string: errorcode is not valid!
@regex ERROR: MPI_Error_class: errorcode is not valid!\n\nOn Call: MPI_Error_class\n
@expect-count 6 Error from rank
@stdout rank 0: the added code is of the added class
@stdout rank 1: the added code is of the added class
@expect-count 1 End of Logfile
@case error_codes_silent
@args error_codes
@env TEPLAX_DEBUG_MODE=-1
@reject Error from rank
@stdout rank 0: the added code is of the added class
*/
#include <stdio.h>
#include <string.h>

#include "teplax.h"

#define HERE __LINE__, (char*)"registry.c"

static int rank = -1, failures = 0;

static void expect(int ok, const char* what) {
    if (ok) return;
    ++failures;
    printf("rank %d: FAILED %s\n", rank, what);
}

static void ignore(MPI_Comm* comm, int* code, ...) { (void)comm, (void)code; }

static void get_then_free_mpi1(void) {
    MPI_Errhandler made = MPI_ERRHANDLER_NULL, got = MPI_ERRHANDLER_NULL;
    MPI_Comm dup = MPI_COMM_NULL;
    MPI_SOURCEINFO_Errhandler_create(ignore, &made, HERE);
    MPI_SOURCEINFO_Comm_dup(MPI_COMM_WORLD, &dup, HERE);
    MPI_SOURCEINFO_Errhandler_set(dup, made, HERE);
    MPI_SOURCEINFO_Errhandler_get(dup, &got, HERE);
    expect(got == made, "the handler got is the one set");
    MPI_SOURCEINFO_Errhandler_free(&got, HERE);
    MPI_SOURCEINFO_Barrier(dup, HERE);
    MPI_SOURCEINFO_Errhandler_free(&made, HERE);
    MPI_SOURCEINFO_Comm_free(&dup, HERE);
}

static void get_then_free_mpi2(void) {
    MPI_Errhandler made = MPI_ERRHANDLER_NULL, got = MPI_ERRHANDLER_NULL;
    MPI_Comm dup = MPI_COMM_NULL;
    MPI_Comm_create_errhandler(ignore, &made);
    MPI_SOURCEINFO_Comm_dup(MPI_COMM_WORLD, &dup, HERE);
    MPI_Comm_set_errhandler(dup, made);
    MPI_Comm_get_errhandler(dup, &got);
    expect(got == made, "the handler got is the one set");
    MPI_SOURCEINFO_Errhandler_free(&got, HERE);
    MPI_SOURCEINFO_Errhandler_set(dup, made, HERE);
    MPI_SOURCEINFO_Errhandler_free(&made, HERE);
    MPI_Comm_disconnect(&dup);
}

/* Freeing the reference got and then the communicator leaves the
 * creator's reference, which stays usable until it is freed. */
static void reference_outlives_duplicate(void) {
    MPI_Errhandler made = MPI_ERRHANDLER_NULL, got = MPI_ERRHANDLER_NULL;
    MPI_Comm dup = MPI_COMM_NULL;
    MPI_SOURCEINFO_Errhandler_create(ignore, &made, HERE);
    MPI_SOURCEINFO_Comm_dup(MPI_COMM_SELF, &dup, HERE);
    MPI_SOURCEINFO_Errhandler_set(dup, made, HERE);
    MPI_SOURCEINFO_Errhandler_get(dup, &got, HERE);
    MPI_SOURCEINFO_Errhandler_free(&got, HERE);
    MPI_SOURCEINFO_Comm_free(&dup, HERE);
    MPI_SOURCEINFO_Errhandler_set(MPI_COMM_SELF, made, HERE);
    MPI_SOURCEINFO_Errhandler_set(MPI_COMM_SELF, MPI_ERRORS_ARE_FATAL, HERE);
    MPI_SOURCEINFO_Errhandler_free(&made, HERE);
}

/* The duplicate takes the world's handler over; freeing it and the world's
 * own handle leaves the handler on the world, where a get finds it. */
static void inherited(void) {
    MPI_Errhandler made = MPI_ERRHANDLER_NULL, got = MPI_ERRHANDLER_NULL;
    MPI_Comm dup = MPI_COMM_NULL;
    MPI_SOURCEINFO_Errhandler_create(ignore, &made, HERE);
    MPI_SOURCEINFO_Errhandler_set(MPI_COMM_WORLD, made, HERE);
    MPI_SOURCEINFO_Comm_dup(MPI_COMM_WORLD, &dup, HERE);
    MPI_SOURCEINFO_Comm_free(&dup, HERE);
    MPI_SOURCEINFO_Errhandler_free(&made, HERE);
    MPI_SOURCEINFO_Errhandler_get(MPI_COMM_WORLD, &got, HERE);
    if (got != MPI_ERRHANDLER_NULL && got != MPI_ERRORS_ARE_FATAL && rank == 0)
        printf("rank 0: the world's handler came back\n");
    MPI_SOURCEINFO_Errhandler_set(MPI_COMM_WORLD, got, HERE);
    MPI_SOURCEINFO_Errhandler_free(&got, HERE);
    MPI_SOURCEINFO_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_ARE_FATAL, HERE);
}

static void replaced(void) {
    MPI_Errhandler made = MPI_ERRHANDLER_NULL;
    MPI_Comm dup = MPI_COMM_NULL;
    MPI_SOURCEINFO_Errhandler_create(ignore, &made, HERE);
    MPI_SOURCEINFO_Comm_dup(MPI_COMM_SELF, &dup, HERE);
    MPI_SOURCEINFO_Errhandler_set(dup, made, HERE);
    MPI_SOURCEINFO_Errhandler_set(dup, MPI_ERRORS_RETURN, HERE);
    MPI_SOURCEINFO_Errhandler_free(&made, HERE);
    MPI_SOURCEINFO_Comm_free(&dup, HERE);
}

static void queries(void) {
    char name[MPI_MAX_PROCESSOR_NAME];
    int length = 0, version = 0, subversion = 0, class = -1;
    MPI_Get_processor_name(name, &length);
    expect(length > 0, "a processor name");
    MPI_Get_version(&version, &subversion);
    if (rank == 0) printf("rank 0: version %d.%d\n", version, subversion);
    MPI_Error_class(MPI_ERR_COMM, &class);
    expect(class == MPI_ERR_COMM, "the class of MPI_ERR_COMM");
}

static void leaked(int locations) {
    MPI_Errhandler made = MPI_ERRHANDLER_NULL;
    if (locations) {
        MPI_SOURCEINFO_Errhandler_create(ignore, &made, HERE);
        MPI_SOURCEINFO_Errhandler_set(MPI_COMM_SELF, made, HERE);
    } else {
        MPI_Errhandler_create(ignore, &made);
        MPI_Errhandler_set(MPI_COMM_SELF, made);
    }
    MPI_Errhandler_set(MPI_COMM_SELF, MPI_ERRORS_ARE_FATAL);
}

static void freed_then_set(void) {
    MPI_Errhandler made = MPI_ERRHANDLER_NULL, copy, unseen = MPI_ERRHANDLER_NULL;
    MPI_Comm hidden = MPI_COMM_NULL;
    MPI_SOURCEINFO_Errhandler_create(ignore, &made, HERE);
    teplax_set_state(1);
    MPI_Comm_dup(MPI_COMM_SELF, &hidden);
    MPI_Comm_set_errhandler(hidden, made);
    MPI_Comm_get_errhandler(hidden, &unseen);
    teplax_set_state(0);
    copy = made;
    MPI_SOURCEINFO_Errhandler_free(&made, HERE);
    MPI_SOURCEINFO_Errhandler_set(MPI_COMM_SELF, copy, HERE);
    MPI_SOURCEINFO_Errhandler_set(MPI_COMM_SELF, MPI_ERRORS_ARE_FATAL, HERE);
    MPI_SOURCEINFO_Errhandler_free(&unseen, HERE);
    teplax_set_state(1);
    MPI_Comm_free(&hidden);
    teplax_set_state(0);
}

static void errors_return(void) {
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    if (MPI_Barrier(MPI_COMM_NULL) != MPI_SUCCESS)
        printf("rank %d: MPI_Barrier returned an error\n", rank);
    else
        expect(0, "MPI_Barrier on MPI_COMM_NULL returns an error");
    MPI_Barrier(MPI_COMM_WORLD);
}

static void bad_arguments(void) {
    MPI_Errhandler got = MPI_ERRHANDLER_NULL;
    int errors = 0;
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    errors += MPI_Errhandler_get(MPI_COMM_NULL, &got) != MPI_SUCCESS;
    errors += MPI_Errhandler_set(MPI_COMM_NULL, MPI_ERRORS_RETURN) != MPI_SUCCESS;
    errors += MPI_Errhandler_get(MPI_COMM_WORLD, NULL) != MPI_SUCCESS;
    errors += MPI_Errhandler_free(NULL) != MPI_SUCCESS;
    errors += MPI_Errhandler_create(ignore, NULL) != MPI_SUCCESS;
    errors += MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRHANDLER_NULL) != MPI_SUCCESS;
    printf("rank %d: %d calls returned an error\n", rank, errors);
    MPI_Barrier(MPI_COMM_WORLD);
}

static void error_codes(void) {
    int class = -1, length = 0, added_class = -1, added = -1, code, last = -1, flag = 0, *used = NULL;
    char text[MPI_MAX_ERROR_STRING];
    MPI_Errhandler_set(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    MPI_Comm_get_attr(MPI_COMM_WORLD, MPI_LASTUSEDCODE, &used, &flag);
    expect(flag && used, "the last used code");
    if (flag && used) last = *used;
    MPI_Error_class(-1, &class);
    MPI_Error_string(-1, text, &length);
    for (code = 55; code <= last; ++code) {
        MPI_Error_class(code, &class);
        MPI_Error_string(code, text, &length);
    }
    MPI_Error_class(last + 1, &class);
    MPI_Add_error_class(&added_class);
    MPI_Add_error_code(added_class, &added);
    expect(added > last, "an added code beyond the library's own");
    class = -1;
    MPI_Error_class(last + 1, &class);
    MPI_Error_class(added, &class);
    MPI_Error_string(added, text, &length);
    if (class == added_class) printf("rank %d: the added code is of the added class\n", rank);
    MPI_Barrier(MPI_COMM_WORLD);
}

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (strcmp(mode, "leaked_plain") == 0)
        MPI_Init(&argc, &argv);
    else
        MPI_SOURCEINFO_Init(&argc, &argv, HERE);
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    if (strcmp(mode, "get_then_free_mpi1") == 0) get_then_free_mpi1();
    if (strcmp(mode, "get_then_free_mpi2") == 0) get_then_free_mpi2();
    if (strcmp(mode, "reference_outlives_duplicate") == 0) reference_outlives_duplicate();
    if (strcmp(mode, "inherited") == 0) inherited();
    if (strcmp(mode, "replaced") == 0) replaced();
    if (strcmp(mode, "queries") == 0) queries();
    if (strcmp(mode, "leaked") == 0) leaked(1);
    if (strcmp(mode, "leaked_plain") == 0) leaked(0);
    if (strcmp(mode, "freed_then_set") == 0) freed_then_set();
    if (strcmp(mode, "errors_return") == 0) errors_return();
    if (strcmp(mode, "bad_arguments") == 0) bad_arguments();
    if (strcmp(mode, "error_codes") == 0) error_codes();
    MPI_Finalize();
    fflush(stdout);
    return failures;
}
