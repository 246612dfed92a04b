#include "mpo_Unpack.h"

#include "MPO_ResourceGatherer.h"
#include "MPO_Typehandlers.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Unpack::MPO_Unpack() : inbuf(nullptr), insize(-1), position(nullptr), outbuf(nullptr), outcount(-1) {}

MPO_Unpack::MPO_Unpack(const void* inbuf, int insize, int* position, void* outbuf, int outcount, MPO_Datatype datatype, MPO_Comm comm) : inbuf(inbuf), insize(insize), position(position), outbuf(outbuf), outcount(outcount), datatype(datatype), comm(comm) {}

std::ostream& MPO_Unpack::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*inbuf";
    os << ", insize = " << insize;
    os << ", *position";
    os << ", *outbuf";
    os << ", outcount = " << outcount;
    os << ", datatype = " << datatype;
    os << ", comm = " << comm;
    return endEcho(os);
}

std::ostream& MPO_Unpack::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, insize);
    serial::writeInt(os, outcount);
    serial::writeHandle(os, datatype);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Unpack::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, insize) && serial::readInt(is, outcount) && serial::readHandle(is, datatype) && serial::readHandle(is, comm);
    return finishRestore(is);
}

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
