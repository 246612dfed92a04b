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
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Requestcall : public MPO_Pt2Pt {
public:
    MPO_Requestcall() {}
    ~MPO_Requestcall() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }

protected:
    // The registry, up to date with the checking switch: every request call
    // takes it from here before it judges anything.
    static MPO_RequestRegistry& registry();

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
};

}  // namespace MPO

#endif
