#include "mpo_Comm_split.h"

#include "MPO_BlockingSpan.h"
#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Comm_split::MPO_Comm_split() : MPO_Communicatorhandler(MPO_Comm()), color(-1), key(-1), newcomm(nullptr) {}

MPO_Comm_split::MPO_Comm_split(MPO_Comm comm, int color, int key, MPI_Comm* newcomm) : MPO_Communicatorhandler(comm), color(color), key(key), newcomm(newcomm) {}

std::ostream& MPO_Comm_split::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", color = " << color;
    os << ", key = " << key;
    os << ", *newcomm";
    return endEcho(os);
}

std::ostream& MPO_Comm_split::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, color);
    serial::writeInt(os, key);
    return os;
}

std::istream& MPO_Comm_split::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, color) && serial::readInt(is, key);
    return finishRestore(is);
}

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
    if (color == MPI_UNDEFINED) {
        if (!checks::gateOpen(MPO_MSG_TYPE_WARNING)) return 0;
        return checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_COLOR_UNDEFINED,
                                     ": Color = MPI_UNDEFINED ! New communicator will be MPI_COMM_NULL.", histories);
    }
    if (color < 0 && checks::gateOpen(MPO_MSG_TYPE_ERROR))
        return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_COLOR_NEGATIVE,
                                     ": Color( != MPI_UNDEFINED) less than 0 !", histories);
    return 0;
}

}  // namespace MPO
