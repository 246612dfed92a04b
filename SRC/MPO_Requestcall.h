// Common root of the request families, and what they share: the request
// registry as the calls see it, the count check of the request arrays, and
// the wording of the findings about one request with its history.
#ifndef MPO_REQUESTCALL_H
#define MPO_REQUESTCALL_H

#include <sstream>
#include <string>

#include "MPO_Pt2Pt.h"
#include "MPO_RequestRegistry.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"

namespace MPO {

class MPO_Requestcall : public MPO_Pt2Pt {
public:
    // The registry, up to date with the checking switch: every request call
    // takes it from here before it judges anything.
    static MPO_RequestRegistry& registry();

    // Inside a callback that the library runs, or inside a passed-through
    // call: the call does what it does at the top level to the registry and
    // the request tracker, but judges and reports nothing.
    int followHandles(const RealFunction& real) override;

    // A request that a call the checker passes through wrote into variable
    // (name: the call's name); since: the registry's serial() before the
    // call, so that a request the library made inside it through the
    // checker's own entry points (and so has entered already) is not
    // entered twice.  before: what the variable held before the call.
    static void enterPassedRequest(MPI_Request* variable, MPI_Request before, unsigned long since, const char* name);

protected:
    // A count of requests below 0: error 89.  A count of 0 is legal.  The
    // array of a positive count (the one request of MPI_Wait, MPI_Test,
    // MPI_Start, MPI_Cancel and MPI_Request_free) must not be null.
    int checkCountOfRequests(int count, const MPI_Request* requests);

    // A finding about request i of the call's array (for a single-request
    // call, i is 0), with the request's history as "request[i]".
    int reportElement(MPO_RequestRegistry::Finding finding, int i, MPI_Request handle);
    // A finding of MPI_Request_free about its one request, with the
    // history as "request".
    int reportSingle(MPO_RequestRegistry::Finding finding, MPI_Request handle);

    // The history of a request under a message.
    static void printHistory(MPI_Request handle, std::ostream& os, const std::string& name);

    // A value no followed call made (handle) is a finding only while every
    // call that makes requests was followed, and when the library does not
    // hold it for its Fortran interface; then the library would follow it
    // as a pointer, and the call is refused (refused, refuseRequests).
    MPO_RequestRegistry::Finding settle(MPO_RequestRegistry::Finding finding, MPI_Request handle);
    // In place of the real call of a request call that holds a value no
    // call made, or of a start of an active request: MPI_ERR_REQUEST
    // through the error handler of MPI_COMM_WORLD.
    static int refuseRequests();
    bool refused = false;

    // --- Wait, test and cancel calls ------------------------------------
    using Slot = MPO_RequestRegistry::Slot;
    using Judge = MPO_RequestRegistry::Finding (*)(MPO_RequestRegistry::Standing);
    // Takes the snapshot of the call's requests before the real call and
    // reports each one that judge finds fault with.  Returns the snapshot
    // (count entries; none for a negative count or a null array).
    Slot* judgeRequests(const MPI_Request* requests, int count, Judge judge);
    // Which persistent requests the real call reports complete: those at
    // the listed positions (the first n of listed, each checked against
    // [0, count)), or every one.
    struct Completed {
        bool all = false;
        const int* listed = nullptr;
        int n = 0;
    };
    // After the real call, against the snapshot: a non-persistent request
    // has completed when the library took it out of its variable (which
    // then holds MPI_REQUEST_NULL), and leaves the registry (the tracker
    // marks it freed once no request holds its value any more); a
    // persistent one that completed becomes inactive and stays live until
    // MPI_Request_free.
    void retire(const Slot* before, const MPI_Request* now, int count, Completed completed);
    // Whether the outputs (flag, index, indices) of a call that returned rc
    // were set by it.
    static bool outputsSet(int rc) { return rc == MPI_SUCCESS || rc == MPI_ERR_IN_STATUS; }

private:
    // How deep the call is nested in other request calls: 0 at the top
    // level, 1 in a callback that the library runs inside one, ...
    static unsigned s_nesting;
};

}  // namespace MPO

#endif
