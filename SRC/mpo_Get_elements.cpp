#include "mpo_Get_elements.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Typehandlers.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Get_elements::MPO_Get_elements() : status(nullptr), count(nullptr) {}

MPO_Get_elements::MPO_Get_elements(const MPI_Status* status, MPO_Datatype datatype, int* count) : status(status), datatype(datatype), count(count) {}

std::ostream& MPO_Get_elements::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*status";
    os << ", datatype = " << datatype;
    os << ", *count";
    return endEcho(os);
}

std::ostream& MPO_Get_elements::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, datatype);
    return os;
}

std::istream& MPO_Get_elements::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, datatype);
    return finishRestore(is);
}

namespace {
const checks::DetailTable& countDetails() {
    static const checks::DetailTable details = {
        {ERR_DATATYPE_NULL, ": Datatype is MPI_DATATYPE_NULL!"},
        {ERR_DATATYPE_NOT_VALID, ": Datatype is not valid!"},
        {ERR_DATATYPE_NOT_COMMITTED, ": Datatype is not committed!"},
        {WARN_DATATYPE_OPTIONAL_C, ": Datatype is only optional!"},
        {ERR_DATATYPE_IS_FORTRAN, ": Datatype is Fortran-Type!"},
    };
    return details;
}
}  // namespace

int MPO_Get_elements::checkPrerequisites() {
    checkDatatype();
    checks::checkPointer(*this, status, "status", histories());
    checks::checkPointer(*this, count, "count", histories());
    return 0;
}

int MPO_Get_elements::checkDatatype() { return datatypes::checkBufferDatatype(*this, datatype, countDetails(), histories()); }

int MPO_Get_elements::checkCountUndefined() {
    if (!count || *count != MPI_UNDEFINED || !checks::gateOpen(MPO_MSG_TYPE_WARNING)) return ERR_SUCCESS;
    return checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_COUNT_UNDEFINED, ": Count is MPI_UNDEFINED! ",
                                 histories());
}

// The count is the library's answer only when the call succeeded.  The
// library reads the status and writes the count without testing for null.
int MPO_Get_elements::callNativeMPI() {
    checkPrerequisites();
    our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    if (!status || !count) return datatypes::refuseNullPointer();
    const int result = PMPI_Get_elements(status, datatype, count);
    if (result == MPI_SUCCESS) checkCountUndefined();
    return result;
}

}  // namespace MPO
