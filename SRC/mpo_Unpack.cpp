/*
 * Judges the input size, count, communicator and datatype of MPI_Unpack, records the use of both
 * handles, and then makes the real call. No check's result is used to skip a later check or the
 * call itself.
 */
#include "mpo_Unpack.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Typehandlers.h"
#include "mpo-envvar.h"

namespace MPO {

namespace {
// The packing calls' texts, but for the not-valid finding, which
// MPI_Unpack words in lower case: the later row is the one reported.
const checks::DetailTable& unpackDetails() {
    static const checks::DetailTable details = [] {
        // A copy of the shared table, so the row added below changes the wording for MPI_Unpack
        // alone.
        checks::DetailTable rows = datatypes::bufferDetails();
        rows.emplace_back(ERR_DATATYPE_NOT_VALID, ": datatype is not valid!");
        return rows;
    }();
    return details;
}
}  // namespace

int MPO_Unpack::checkPrerequisites() {
    checkSizeIn(MSG_INSIZE);
    checkCountOut(MSG_OUTCOUNT);
    checkComm();
    checkDatatype();
    return 0;
}

int MPO_Unpack::checkSizeIn(std::string name) {
    return checks::checkCountOrSize(*this, insize, name, checks::CountForm::Size, histories());
}

int MPO_Unpack::checkCountOut(std::string name) {
    return checks::checkCountOrSize(*this, outcount, name, checks::CountForm::Count, histories());
}

int MPO_Unpack::checkComm() { return checks::checkCommunicator(*this, comm, checks::kCommSpaced, histories()); }

int MPO_Unpack::checkDatatype() { return datatypes::checkBufferDatatype(*this, datatype, unpackDetails(), histories()); }

int MPO_Unpack::callNativeMPI() {
    checkPrerequisites();
    // Both uses are recorded before the real call, so they are noted even when it fails.
    our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Unpack(inbuf, insize, position, outbuf, outcount, datatype, comm);
}

}  // namespace MPO
