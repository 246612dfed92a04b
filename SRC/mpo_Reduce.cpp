#include "mpo_Reduce.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Reduce::MPO_Reduce() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), recvbuf(nullptr), count(-1), root(-2) {}

MPO_Reduce::MPO_Reduce(const void* sendbuf, void* recvbuf, int count, MPO_Datatype datatype, MPO_Op op, int root, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), recvbuf(recvbuf), count(count), datatype(datatype), op(op), root(root) {}

std::ostream& MPO_Reduce::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", *recvbuf";
    os << ", count = " << count;
    os << ", datatype = " << datatype;
    os << ", op = " << op;
    os << ", root = " << root;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Reduce::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    serial::writeHandle(os, datatype);
    serial::writeHandle(os, op);
    serial::writeInt(os, root);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Reduce::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count) && serial::readHandle(is, datatype) && serial::readHandle(is, op) && serial::readInt(is, root) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Reduce::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    MPO_Space::our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    MPO_Space::our_op_traces->findAndAddUsage(op, getSourceLocation());
    MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    if (refused) return checks::refuseArgument(comm);
    return realBlockingCall(PMPI_Reduce, sendbuf, recvbuf, count, datatype, op, root, comm);
}

// On an intercommunicator the processes that pass MPI_PROC_NULL take no
// part: none of their other arguments is significant.
int MPO_Reduce::checkPrerequisites2() {
    const RootRole role = rootRole(root);
    const bool takesPart = role != RootRole::Idle;
    checkInPlace(sendbuf, "sendbuf", InPlace::AtRoot, true, role == RootRole::IntraRoot);
    checkInPlace(recvbuf, "recvbuf", InPlace::Never, role == RootRole::IntraRoot);
    if (takesPart) {
        checkCount(count, MSG_COUNT);
        checkReductionDatatype(count, datatype, op, KIND_OF_COLLECTIVE_CALL_REDUCE);
    }
    checkRoot(root);
    if (takesPart) checkOp(op);
    return 0;
}

}  // namespace MPO
