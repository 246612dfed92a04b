// Family base of the error-handler and error-code calls: their shared
// checks and the registry of error handlers, which counts the references
// to each handler as the MPI library does.
#ifndef MPO_ERRHANDLERS_H
#define MPO_ERRHANDLERS_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"

namespace MPO {

class MPO_Errhandlers : public MPO_Callobject {
public:
    // --- The registry, shared with the communicator calls and the calls
    // that pass through.  A handler lives while anything refers to it: the
    // handle that a create or a get hands out, and every communicator it is
    // set on or that took it over from the communicator it was made from.
    // MPI_Errhandler_free and the free of such a communicator each drop one
    // reference; the entry goes with the last.  The predefined handlers are
    // never counted and never erased.
    static bool isPredefined(MPI_Errhandler errhandler);

    // A new handler enters with the one reference its creator holds and its
    // creation at where.  A handle value the library hands out again is a
    // new handler: an older entry of it is replaced.
    static void enterCreated(const MPI_Errhandler* errhandler, const MPO_SourceLocation& where);

    // One reference more or fewer to a registered handler.
    static void addReference(MPI_Errhandler errhandler);
    static void dropReference(MPI_Errhandler errhandler);

    // The handler that the library holds for a communicator, when it may be
    // one the registry counts (a user-defined handler is registered and the
    // communicator is registered and not null); MPI_ERRHANDLER_NULL
    // otherwise, without asking the library.
    static MPI_Errhandler countedHandlerOf(const MPO_Comm& comm);

    // A communicator made from another holds its parent's handler.
    static void countInherited(const MPO_Comm& newcomm);

    // After a handler was set on a communicator in place of replaced (from
    // countedHandlerOf before the call).
    static void countSet(MPI_Errhandler set, MPI_Errhandler replaced);

protected:
    // "errhandler is not valid!" (code 56), gated; with the handler's history
    // named "errhandler" when a handler is given.
    int reportErrhandlerNotValid(const MPI_Errhandler* historyOf) const;
    // The caller's handler variable (MPI_Errhandler_create, _get, _free),
    // which the checks read or write through: null is an error of its own.
    int checkHandlerVariable(const MPI_Errhandler* variable) const;

    // The communicator check of MPI_Errhandler_get and MPI_Errhandler_set,
    // with the communicator's history or without.
    int checkCommOf(const MPO_Comm& comm, bool withHistory) const;

    // An error code is valid from 0 up to the last code that the library
    // uses now (its own and those the application added).
    int checkErrorcodeOf(int errorcode) const;
};

// MPI_Error_class and MPI_Error_string: the error code they are asked
// about, judged against the codes the library uses now.
class MPO_Errorcodes : public MPO_Errhandlers {
public:
    MPO_Errorcodes() {}
    explicit MPO_Errorcodes(int errorcode) : errorcode(errorcode) {}
    int checkPrerequisites() override { return checkErrorcodeOf(errorcode); }

protected:
    int errorcode = 54;
};

}  // namespace MPO

#endif
