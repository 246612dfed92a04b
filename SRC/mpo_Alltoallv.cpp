#include "mpo_Alltoallv.h"

#include "MPO_BlockingSpan.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Alltoallv::MPO_Alltoallv() : MPO_Collective(MPO_Comm()), sendbuf(nullptr), sendcounts(nullptr), sdispls(nullptr), recvbuf(nullptr), recvcounts(nullptr), rdispls(nullptr) {}

MPO_Alltoallv::MPO_Alltoallv(const void* sendbuf, const int* sendcounts, const int* sdispls, MPO_Datatype sendtype, void* recvbuf, const int* recvcounts, const int* rdispls, MPO_Datatype recvtype, MPO_Comm comm) : MPO_Collective(comm), sendbuf(sendbuf), sendcounts(sendcounts), sdispls(sdispls), sendtype(sendtype), recvbuf(recvbuf), recvcounts(recvcounts), rdispls(rdispls), recvtype(recvtype) {}

std::ostream& MPO_Alltoallv::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*sendbuf";
    os << ",  *sendcounts";
    os << ", *sdispls";
    os << ", sendtype = " << sendtype;
    os << ", *recvbuf";
    os << ", *recvcounts";
    os << ", *rdispls";
    os << ", recvtype = " << recvtype;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Alltoallv::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, sendtype);
    serial::writeHandle(os, recvtype);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Alltoallv::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, sendtype) && serial::readHandle(is, recvtype) && serial::readHandle(is, comm);
    return finishRestore(is);
}

// Besides the receive side, the communicator and the send type are judged
// as in the other vector variants.
int MPO_Alltoallv::callNativeMPI() {
    checkPrerequisites();
    checkPrerequisites2(recvcounts, recvtype, 2);
    if (!inPlace(sendbuf)) checkDatatypeOfSender(sendcounts, sendtype, 1);
    MPO_Space::our_datatype_traces->findAndAddUsage(sendtype, getSourceLocation());
    MPO_Space::our_datatype_traces->findAndAddUsage(recvtype, getSourceLocation());
    MPO_Space::our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    if (refused) return checks::refuseArgument(comm);
    return realBlockingCall(PMPI_Alltoallv, sendbuf, sendcounts, sdispls, sendtype, recvbuf, recvcounts, rdispls, recvtype, comm);
}

int MPO_Alltoallv::checkPrerequisites2(const int* counts, MPO_Datatype datatype, int side) {
    checkInPlace(sendbuf, "sendbuf", InPlace::Everywhere);
    checkInPlace(recvbuf, "recvbuf", InPlace::Never);
    if (!inPlace(sendbuf)) {
        checkArrayGiven(sendcounts, "sendcounts");
        checkArrayGiven(sdispls, "sdispls");
    }
    checkArrayGiven(recvcounts, "recvcounts");
    checkArrayGiven(rdispls, "rdispls");
    checkDisplacementArrayOfReceiver();
    checkDatatypeOfSender(counts, datatype, side);
    // In place, the data sent comes from the receive buffer, laid out by the
    // receive counts and displacements: the send arrays are not read.
    if (!inPlace(sendbuf)) checkCountArray(sendcounts, MSG_SENDCOUNT);
    checkCountArray(recvcounts, MSG_RECVCOUNT);
    return 0;
}

int MPO_Alltoallv::checkDisplacementArrayOfReceiver() {
    return analyseDisplacements(kAlltoallDisplacements, recvcounts, rdispls, recvtype, {checks::commHistory(comm, "comm"), checks::datatypeHistory(sendtype, "sendtype"), checks::datatypeHistory(recvtype, "recvtype")});
}

// Side 1 is the send side, any other the receive side, where a pair type is
// an error rather than a warning.
int MPO_Alltoallv::checkDatatypeOfSender(const int* /*counts*/, MPO_Datatype datatype, int side) {
    static const char* const subjects[] = {": Sendtype", ": Recvtype"};
    const std::string s = subjects[side == 1 ? 0 : 1];
    const checks::DetailTable details = {
        {ERR_DATATYPE_NULL, s + " is MPI_DATATYPE_NULL!"},
        {ERR_DATATYPE_NOT_VALID, s + " is not valid!"},
        {ERR_DATATYPE_NOT_COMMITTED, s + " is not committed!"},
        {WARN_DATATYPE_REDUCTION_C, s + " is for reduction functions!"},
        {WARN_DATATYPE_OPTIONAL_C, s + " is optional!"},
        {ERR_DATATYPE_IS_FORTRAN, s + " is Fortran-type!"},
    };
    checks::ReducedRows rows;
    rows.reduction = rows.optional = rows.fortranInC = true;
    checkDatatypeReducedForm(datatype, rows, details, {checks::commHistory(comm, "comm"), checks::datatypeHistory(sendtype, "sendtype"), checks::datatypeHistory(recvtype, "recvtype")}, side != 1);
    return 1;
}

}  // namespace MPO
