#include "mpo_Alltoallv.h"

namespace MPO {

int MPO_Alltoallv::callNativeMPI() {
    return checkThenCall(PMPI_Alltoallv, sendbuf, sendcounts, sdispls, sendtype, recvbuf, recvcounts, rdispls, recvtype,
                         comm);
}

// The receive side, then the send side unless it is in place.
int MPO_Alltoallv::checkPrerequisites2() {
    checkInPlace(sendbuf, "sendbuf", InPlace::Everywhere);
    checkInPlace(recvbuf, "recvbuf", InPlace::Never);
    if (!inPlace(sendbuf)) {
        checkArrayGiven(sendcounts, "sendcounts");
        checkArrayGiven(sdispls, "sdispls");
    }
    checkArrayGiven(recvcounts, "recvcounts");
    checkArrayGiven(rdispls, "rdispls");
    analyseDisplacements(kAlltoallDisplacements, recvcounts, rdispls, recvtype, typeHistories());
    checkDatatypeOfSender(recvcounts, recvtype, 2);
    // In place, the data sent comes from the receive buffer, laid out by the
    // receive counts and displacements: the send arrays are not read.
    if (!inPlace(sendbuf)) checkCountArray(sendcounts, MSG_SENDCOUNT);
    checkCountArray(recvcounts, MSG_RECVCOUNT);
    if (!inPlace(sendbuf)) checkDatatypeOfSender(sendcounts, sendtype, 1);
    return 0;
}

// Side 1 is the send side, any other the receive side, where a pair type is
// an error rather than a warning.
int MPO_Alltoallv::checkDatatypeOfSender(const int* /*counts*/, MPO_Datatype datatype, int side) {
    // Built once: the check runs on every call, twice.
    static const auto sideDetails = [](const std::string& s) -> checks::DetailTable {
        return {
            {ERR_DATATYPE_NULL, s + " is MPI_DATATYPE_NULL!"},
            {ERR_DATATYPE_NOT_VALID, s + " is not valid!"},
            {ERR_DATATYPE_NOT_COMMITTED, s + " is not committed!"},
            {WARN_DATATYPE_REDUCTION_C, s + " is for reduction functions!"},
            {WARN_DATATYPE_OPTIONAL_C, s + " is optional!"},
            {ERR_DATATYPE_IS_FORTRAN, s + " is Fortran-type!"},
        };
    };
    static const checks::DetailTable details[] = {sideDetails(": Sendtype"), sideDetails(": Recvtype")};
    checks::ReducedRows rows;
    rows.reduction = rows.optional = rows.fortranInC = true;
    checkDatatypeReducedForm(datatype, rows, details[side == 1 ? 0 : 1], typeHistories(), side != 1);
    return 1;
}

}  // namespace MPO
