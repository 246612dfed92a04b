/*
 * Judges the arguments of an MPI_Pack, records the use of its communicator and datatype, and packs
 * through PMPI_Pack. The results of the checks are dropped, so the real call follows even after a
 * finding.
 */
#include "mpo_Pack.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Typehandlers.h"
#include "mpo-envvar.h"

namespace MPO {

int MPO_Pack::checkPrerequisites() {
    // Each check runs whatever the earlier ones returned, so one call can give several findings.
    checkCountIn(MSG_INCOUNT);
    checkSizeOut(MSG_OUTSIZE);
    checkComm();
    checkDatatype();
    return 0;
}

int MPO_Pack::checkCountIn(std::string name) {
    return checks::checkCountOrSize(*this, incount, name, checks::CountForm::Count, histories());
}

int MPO_Pack::checkSizeOut(std::string name) {
    return checks::checkCountOrSize(*this, outsize, name, checks::CountForm::Size, histories());
}

int MPO_Pack::checkComm() { return checks::checkCommunicator(*this, comm, checks::kCommSpaced, histories()); }

int MPO_Pack::checkDatatype() { return datatypes::checkBufferDatatype(*this, datatype, datatypes::bufferDetails(), histories()); }

int MPO_Pack::callNativeMPI() {
    checkPrerequisites();
    // Usage is recorded before the real call, so a pack that fails is counted too.
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    return PMPI_Pack(inbuf, incount, datatype, outbuf, outsize, position, comm);
}

}  // namespace MPO
