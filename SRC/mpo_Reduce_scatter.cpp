#include "mpo_Reduce_scatter.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Reduce_scatter::MPO_Reduce_scatter() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), recvbuf(nullptr), recvcounts(nullptr) {}

MPO_Reduce_scatter::MPO_Reduce_scatter(const void* sendbuf, void* recvbuf, const int* recvcounts, MPO_Datatype datatype, MPO_Op op, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), recvbuf(recvbuf), recvcounts(recvcounts), datatype(datatype), op(op) {}

std::ostream& MPO_Reduce_scatter::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ", *recvbuf";
    os << ", *recvcounts";
    os << ", datatype = " << datatype;
    os << ", op = " << op;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Reduce_scatter::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, datatype);
    serial::writeHandle(os, op);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Reduce_scatter::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, datatype) && serial::readHandle(is, op) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Reduce_scatter::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2();
    MPO_Space::our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    MPO_Space::our_op_traces->findAndAddUsage(op, getSourceLocation());
    if (refused) return checks::refuseArgument(comm);
    return realBlockingCall(PMPI_Reduce_scatter, sendbuf, recvbuf, recvcounts, datatype, op, comm);
}

// The receive counts say what each process of the caller's own group
// receives, on an intercommunicator as well.
int MPO_Reduce_scatter::checkPrerequisites2() {
    checkInPlace(sendbuf, "sendbuf", InPlace::Everywhere);
    checkInPlace(recvbuf, "recvbuf", InPlace::Never);
    checkArrayGiven(recvcounts, "recvcounts");
    checkCountArrayOf(recvcounts, MSG_RECVCOUNT, commSize());
    checkDatatypeArray();
    checkOp(op);
    return 0;
}

int MPO_Reduce_scatter::checkDatatypeArray() {
    static const checks::DetailTable details = {
        {ERR_DATATYPE_NULL, ": Datatype is MPI_DATATYPE_NULL!"},
        {ERR_DATATYPE_NOT_VALID, ": Datatype is not valid!"},
        {ERR_DATATYPE_NOT_COMMITTED, ": Datatype is not committed!"},
        {WARN_DATATYPE_OPTIONAL_C, ": Datatype is only optional!"},
        {ERR_DATATYPE_IS_FORTRAN, ": Datatype is Fortran-Type!"},
    };
    checks::ReducedRows rows;
    rows.optional = true;
    rows.fortranInC = true;
    return checkDatatypeReducedForm(datatype, rows, details,
                                    {checks::commHistory(comm, "comm"), checks::datatypeHistory(datatype, "datatype"),
                                     checks::opHistory(op, "op")});
}

}  // namespace MPO
