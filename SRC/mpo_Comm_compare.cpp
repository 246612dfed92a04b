/*
 * Compares two communicators: the inherited checks come first, checkCommSecond judges the second
 * one, and both get a usage entry before the real call.
 */
#include "mpo_Comm_compare.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Comm_compare::callNativeMPI() {
    checkPrerequisites();
    checkCommSecond();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    our_comm_traces->findAndAddUsage(comm2, getSourceLocation());
    return PMPI_Comm_compare(comm, comm2, result);
}

int MPO_Comm_compare::checkCommSecond() {
    // Both histories go along, although only comm2 is judged here.
    return checks::checkCommunicator(*this, comm2, checks::kCommSpaced,
                                     {checks::commHistory(comm, "comm"), checks::commHistory(comm2, "comm2")});
}

}  // namespace MPO
