/*
 * Judges and runs a reduction whose result is split among the processes by recvcounts. The call
 * goes through checkThenCall, while the checks cover the buffers, the count array, the datatype
 * and the operation.
 */
#include "mpo_Reduce_scatter.h"

namespace MPO {

int MPO_Reduce_scatter::callNativeMPI() {
    return checkThenCall(PMPI_Reduce_scatter, sendbuf, recvbuf, recvcounts, datatype, op, comm);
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
    // Built once, at the first call, and used again by later ones.
    static const checks::DetailTable details = {
        {ERR_DATATYPE_NULL, ": Datatype is MPI_DATATYPE_NULL!"},
        {ERR_DATATYPE_NOT_VALID, ": Datatype is not valid!"},
        {ERR_DATATYPE_NOT_COMMITTED, ": Datatype is not committed!"},
        {WARN_DATATYPE_OPTIONAL_C, ": Datatype is only optional!"},
        {ERR_DATATYPE_IS_FORTRAN, ": Datatype is Fortran-Type!"},
    };
    checks::ReducedRows rows;
    // These two flags add to the default rows of null, unknown and uncommitted; the last two
    // entries of the table hold their texts.
    rows.optional = true;
    rows.fortranInC = true;
    return checkDatatypeReducedForm(datatype, rows, details,
                                    {checks::commHistory(comm, "comm"), checks::datatypeHistory(datatype, "datatype"),
                                     checks::opHistory(op, "op")});
}

}  // namespace MPO
