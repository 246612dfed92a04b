/*
 * Checks, records and runs an exchange that sends from and receives into one buffer. One datatype
 * is recorded, since sendtype describes both messages.
 */
#include "mpo_Sendrecv_replace.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Sendrecv_replace::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    our_datatype_traces->findAndAddUsage(sendtype, getSourceLocation());
    return realBlockingCall(PMPI_Sendrecv_replace, buf, sendcount, sendtype, dest, sendtag, source, recvtag, comm,
                            status);
}

}  // namespace MPO
