/*
 * Duplicates a communicator. The usage of the old one is recorded before the real call, unlike in
 * MPO_Comm_create, and followHandles passes the new handle on for registration.
 */
#include "mpo_Comm_dup.h"

#include "MPO_BlockingSpan.h"
#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Comm_dup::callNativeMPI() {
    checkPrerequisites();
    checks::checkPointer(*this, newcomm, "newcomm", {checks::commHistory(comm, "comm")});
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return followHandles([&] { return realBlockingCall(PMPI_Comm_dup, comm, newcomm); });
}

int MPO_Comm_dup::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, newcomm);
    return result;
}

}  // namespace MPO
