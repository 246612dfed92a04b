#include "mpo_Bcast.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Bcast::MPO_Bcast() : MPO_Collective(MPO_Comm()), buffer(nullptr), count(-1), root(-2) {}

MPO_Bcast::MPO_Bcast(void* buffer, int count, MPO_Datatype datatype, int root, MPO_Comm comm) : MPO_Collective(comm), buffer(buffer), count(count), datatype(datatype), root(root) {}

std::ostream& MPO_Bcast::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*buffer";
    os << ", count = " << count;
    os << ", datatype = " << datatype;
    os << ", root = " << root;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Bcast::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    serial::writeHandle(os, datatype);
    serial::writeInt(os, root);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Bcast::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count) && serial::readHandle(is, datatype) && serial::readInt(is, root) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Bcast::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    MPO_Space::our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    if (refused) return checks::refuseArgument(comm);
    return realBlockingCall(PMPI_Bcast, buffer, count, datatype, root, comm);
}

// On an intercommunicator the processes that pass MPI_PROC_NULL take no
// part: their buffer, count and datatype are not significant.  The buffer
// is sent at the root and received elsewhere: never in place.
int MPO_Bcast::checkPrerequisites2() {
    checkInPlace(buffer, "buffer", InPlace::Never);
    if (!takesNoPart(root)) {
        checkCount(count, MSG_COUNT);
        checkDatatypeSendRecv(count, datatype, KIND_OF_COUNT_PLAIN, KIND_OF_COLLECTIVE_CALL_OTHER);
    }
    checkRoot(root);
    return 0;
}

}  // namespace MPO
