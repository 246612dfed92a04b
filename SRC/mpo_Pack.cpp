#include "mpo_Pack.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Typehandlers.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Pack::MPO_Pack() : inbuf(nullptr), incount(-1), outbuf(nullptr), outsize(-1), position(nullptr) {}

MPO_Pack::MPO_Pack(const void* inbuf, int incount, MPO_Datatype datatype, void* outbuf, int outsize, int* position, MPO_Comm comm) : inbuf(inbuf), incount(incount), datatype(datatype), outbuf(outbuf), outsize(outsize), position(position), comm(comm) {}

std::ostream& MPO_Pack::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*inbuf";
    os << ", incount = " << incount;
    os << ", datatype = " << datatype;
    os << ", *outbuf";
    os << ", outsize = " << outsize;
    os << ", *position";
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Pack::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, incount);
    serial::writeHandle(os, datatype);
    serial::writeInt(os, outsize);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Pack::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, incount) && serial::readHandle(is, datatype) && serial::readInt(is, outsize) && serial::readHandle(is, comm);
    return finishRestore(is);
}

int MPO_Pack::checkPrerequisites() {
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
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    our_datatype_traces->findAndAddUsage(datatype, getSourceLocation());
    return PMPI_Pack(inbuf, incount, datatype, outbuf, outsize, position, comm);
}

}  // namespace MPO
