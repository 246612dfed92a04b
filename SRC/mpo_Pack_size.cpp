/*
 * Judges the count, the communicator and the datatype of a pack-size query, adds the call to the
 * usage traces of the communicator and the datatype, and then lets PMPI_Pack_size fill in the
 * result.
 */
#include "mpo_Pack_size.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Typehandlers.h"
#include "mpo-envvar.h"

namespace MPO {

int MPO_Pack_size::checkPrerequisites() {
    checkCountIn(MSG_INCOUNT);
    checkComm();
    checkDatatype();
    return 0;
}

int MPO_Pack_size::checkCountIn(std::string name) {
    return checks::checkCountOrSize(*this, incount, name, checks::CountForm::Count, histories());
}

int MPO_Pack_size::checkComm() { return checks::checkCommunicator(*this, comm, checks::kCommSpaced, histories()); }

int MPO_Pack_size::checkDatatype() {
    return datatypes::checkBufferDatatype(*this, datatype, datatypes::bufferDetails(), histories());
}

int MPO_Pack_size::callNativeMPI() {
    // The returned value is not looked at: the real call follows whatever the checks return.
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    return PMPI_Pack_size(incount, datatype, comm, size);
}

}  // namespace MPO
