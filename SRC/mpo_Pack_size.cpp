#include "mpo_Pack_size.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Typehandlers.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Pack_size::MPO_Pack_size() : incount(-1), size(nullptr) {}

MPO_Pack_size::MPO_Pack_size(int incount, MPO_Datatype datatype, MPO_Comm comm, int* size) : incount(incount), datatype(datatype), comm(comm), size(size) {}

std::ostream& MPO_Pack_size::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "incount = " << incount;
    os << ", datatype = " << datatype;
    os << ", comm = " << comm;
    os << ", *size";
    return endEcho(os);
}

std::ostream& MPO_Pack_size::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, incount);
    serial::writeHandle(os, datatype);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Pack_size::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, incount) && serial::readHandle(is, datatype) && serial::readHandle(is, comm);
    return finishRestore(is);
}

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
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    return PMPI_Pack_size(incount, datatype, comm, size);
}

}  // namespace MPO
