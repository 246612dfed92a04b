/*
 * Splits a communicator by color. The checks of color and newcomm come first, then the usage
 * entry, and followHandles makes the real call and passes the new handle on.
 */
#include "mpo_Comm_split.h"

#include "MPO_BlockingSpan.h"
#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"

namespace MPO {

int MPO_Comm_split::callNativeMPI() {
    checkPrerequisites();
    checkColor();
    checks::checkPointer(*this, newcomm, "newcomm", {checks::commHistory(comm, "comm")});
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return followHandles([&] { return realBlockingCall(PMPI_Comm_split, comm, color, key, newcomm); });
}

int MPO_Comm_split::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, newcomm);
    return result;
}

int MPO_Comm_split::checkColor() {
    const checks::Histories histories = {checks::commHistory(comm, "comm")};
    // Tested before the sign, since MPI_UNDEFINED may itself be negative and would then be
    // reported as an error. It is a legal color, hence only a warning.
    if (color == MPI_UNDEFINED) {
        if (!checks::gateOpen(MPO_MSG_TYPE_WARNING)) return 0;
        return checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_COLOR_UNDEFINED,
                                     ": Color = MPI_UNDEFINED ! New communicator will be MPI_COMM_NULL.", histories);
    }
    // Colors 0 and 3 pass, while -1 is an error unless it is MPI_UNDEFINED.
    if (color < 0 && checks::gateOpen(MPO_MSG_TYPE_ERROR))
        return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_COLOR_NEGATIVE,
                                     ": Color( != MPI_UNDEFINED) less than 0 !", histories);
    return 0;
}

}  // namespace MPO
