#include "mpo_Allreduce.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Allreduce::MPO_Allreduce() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), recvbuf(nullptr), count(-1) {}

MPO_Allreduce::MPO_Allreduce(const void* sendbuf, void* recvbuf, int count, MPO_Datatype datatype, MPO_Op op, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), recvbuf(recvbuf), count(count), datatype(datatype), op(op) {}

std::ostream& MPO_Allreduce::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", *recvbuf";
    os << ", count = " << count;
    os << ", datatype = " << datatype;
    os << ", op = " << op;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Allreduce::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    serial::writeHandle(os, datatype);
    serial::writeHandle(os, op);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Allreduce::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count) && serial::readHandle(is, datatype) && serial::readHandle(is, op) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Allreduce::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    MPO_Space::our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    MPO_Space::our_op_traces->findAndAddUsage(op, getSourceLocation());
    if (refused) return checks::refuseArgument(comm);
    return realBlockingCall(PMPI_Allreduce, sendbuf, recvbuf, count, datatype, op, comm);
}

int MPO_Allreduce::checkPrerequisites2() {
    checkInPlace(sendbuf, "sendbuf", InPlace::Everywhere);
    checkInPlace(recvbuf, "recvbuf", InPlace::Never);
    checkCount(count, MSG_COUNT);
    checkReductionDatatype(count, datatype, op, KIND_OF_COLLECTIVE_CALL_REDUCE);
    checkOp(op);
    return 0;
}

}  // namespace MPO
