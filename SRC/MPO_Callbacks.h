// The application's callbacks as the MPI library gets them: every function
// of the application that the library may call back (reduction operators,
// attribute copy and delete functions, error handlers, the functions of a
// generalized request) is handed to it as a wrapper that runs the function
// as the application's own code: the process computes while it runs, not
// blocked in the call that runs it (MPO_BlockingSpan::CallbackRun), and the
// application world is shown to it as MPI_COMM_WORLD.
//
// A wrapper is one of a fixed set of small functions per kind of callback,
// given to each distinct application function once and kept to the end of
// the run, so that no wrapper ever has to be taken back while the library
// may still call it.  The application never sees a wrapper: the handles it
// gets are the library's, and its own functions stay as they are.  The
// predefined functions (MPI_NULL_COPY_FN, MPI_COMM_DUP_FN, ...) and null
// pointers are handed on as they are, and so is any function beyond the
// set of its kind.
#ifndef MPO_CALLBACKS_H
#define MPO_CALLBACKS_H

#include "teplax_mpi.h"

namespace MPO {

class MPO_Callbacks {
public:
    // Wrappers for each distinct function of one kind.
    static constexpr int kWrappersPerKind = 128;

    static MPI_User_function* userOperator(MPI_User_function* function);
    // MPI_Keyval_create and MPI_Comm_create_keyval alike.
    static MPI_Comm_copy_attr_function* commCopy(MPI_Comm_copy_attr_function* function);
    static MPI_Comm_delete_attr_function* commDelete(MPI_Comm_delete_attr_function* function);
    static MPI_Type_copy_attr_function* typeCopy(MPI_Type_copy_attr_function* function);
    static MPI_Type_delete_attr_function* typeDelete(MPI_Type_delete_attr_function* function);
    static MPI_Win_copy_attr_function* winCopy(MPI_Win_copy_attr_function* function);
    static MPI_Win_delete_attr_function* winDelete(MPI_Win_delete_attr_function* function);
    // MPI_Errhandler_create and MPI_Comm_create_errhandler alike.
    static MPI_Comm_errhandler_function* commErrhandler(MPI_Comm_errhandler_function* function);
    static MPI_Win_errhandler_function* winErrhandler(MPI_Win_errhandler_function* function);
    static MPI_File_errhandler_function* fileErrhandler(MPI_File_errhandler_function* function);
    static MPI_Grequest_query_function* grequestQuery(MPI_Grequest_query_function* function);
    static MPI_Grequest_free_function* grequestFree(MPI_Grequest_free_function* function);
    static MPI_Grequest_cancel_function* grequestCancel(MPI_Grequest_cancel_function* function);
};

}  // namespace MPO

#endif
