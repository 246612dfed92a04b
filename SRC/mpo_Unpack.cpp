#include "mpo_Unpack.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Typehandlers.h"
#include "mpo-envvar.h"

namespace MPO {

namespace {
const checks::DetailTable& unpackDetails() {
    static const checks::DetailTable details = {
        {ERR_DATATYPE_NULL, ": Datatype is MPI_DATATYPE_NULL!"},
        {ERR_DATATYPE_NOT_VALID, ": datatype is not valid!"},
        {ERR_DATATYPE_NOT_COMMITTED, ": Datatype is not committed!"},
        {WARN_DATATYPE_OPTIONAL_C, ": Datatype is only optional!"},
        {ERR_DATATYPE_IS_FORTRAN, ": Datatype is Fortran-Type!"},
    };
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
    our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Unpack(inbuf, insize, position, outbuf, outcount, datatype, comm);
}

}  // namespace MPO
