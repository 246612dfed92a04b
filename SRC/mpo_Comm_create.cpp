/*
 * Creates a communicator from a group after checking that the group is known and lies within the
 * old communicator. Findings are reported without stopping the real call. followHandles makes that
 * call and hands the new handle on for registration; the usages of comm and group are recorded
 * afterwards.
 */
#include "mpo_Comm_create.h"

#include "MPO_BlockingSpan.h"
#include <algorithm>
#include <sstream>
#include <vector>

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Comm_create::callNativeMPI() {
    checkPrerequisites();
    checkGroup();
    checks::checkPointer(*this, newcomm, "newcomm", {checks::commHistory(comm, "comm")});
    const int result = followHandles([&] { return realBlockingCall(PMPI_Comm_create, comm, group, newcomm); });
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    our_group_traces->findAndAddUsage(group, getSourceLocation());
    return result;
}

int MPO_Comm_create::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, newcomm);
    return result;
}

int MPO_Comm_create::checkGroup() {
    const checks::Histories histories = {checks::commHistory(comm, "comm"), checks::groupHistory(group, "group")};
    const bool groupKnown = MPO_Space::groupKnown(group);
    if (!groupKnown && checks::gateOpen(MPO_MSG_TYPE_ERROR))
        checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_GROUP_NOT_VALID, ": Group is not valid!", histories);
    // The library is asked only about handles the checks found sound.
    if (!groupKnown || !checks::commUsable(comm) || !checks::gateOpen(MPO_MSG_TYPE_ERROR)) return 1;
    // PMPI_Comm_group creates a group handle that this method owns and must free at the end.
    MPI_Group commGroup = MPI_GROUP_NULL;
    int commsize = -1, groupsize = -1;
    PMPI_Comm_group(comm, &commGroup);
    if (commGroup != MPI_GROUP_NULL) PMPI_Group_size(commGroup, &commsize);
    PMPI_Group_size(group, &groupsize);
    // A larger group cannot be a subset, so 5 processes against 4 go straight to the else branch.
    // Otherwise the members have to be looked up one by one.
    if (groupsize <= commsize) {
        // An empty group is a subset of any communicator and needs no lookup.
        if (groupsize > 0) {
            std::vector<int> ranks(static_cast<size_t>(groupsize)), translated(static_cast<size_t>(groupsize), 0);
            for (int i = 0; i < groupsize; ++i) ranks[static_cast<size_t>(i)] = i;
            // A process missing from commGroup translates to MPI_UNDEFINED. If group holds
            // processes A and B and commGroup holds A and C, ranks {0, 1} become {0,
            // MPI_UNDEFINED} and missing is 1.
            PMPI_Group_translate_ranks(group, groupsize, ranks.data(), commGroup, translated.data());
            const long missing = std::count(translated.begin(), translated.end(), MPI_UNDEFINED);
            if (missing > 0) {
                std::ostringstream detail;
                detail << ": Group is NOT a subset of communicator: " << missing
                       << " rank(s) not found in communicator! ";
                checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_GROUP_NOT_VALID, detail.str(), histories);
            }
        }
    } else {
        std::ostringstream detail;
        detail << ": Group is NOT a subset of communicator:" << std::endl
               << " groupsize=" << groupsize << ",  commsize=" << commsize;
        checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_GROUP_NOT_VALID, detail.str(), histories);
    }
    // Both branches meet here, so the handle is released whether or not something was reported.
    if (commGroup != MPI_GROUP_NULL) PMPI_Group_free(&commGroup);
    return 1;
}

}  // namespace MPO
