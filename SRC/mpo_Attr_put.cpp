#include "mpo_Attr_put.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_SelfAttributes.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Attr_put::MPO_Attr_put() : keyval(-1), attribute_val(nullptr) {}

MPO_Attr_put::MPO_Attr_put(MPO_Comm comm, int keyval, void* attribute_val) : comm(comm), keyval(keyval), attribute_val(attribute_val) {}

std::ostream& MPO_Attr_put::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", keyval = " << keyval;
    os << ", *attribute_val";
    return endEcho(os);
}

std::ostream& MPO_Attr_put::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, keyval);
    return os;
}

std::istream& MPO_Attr_put::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, keyval);
    return finishRestore(is);
}

int MPO_Attr_put::checkPrerequisites() {
    checkComm();
    return 0;
}

int MPO_Attr_put::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm")});
}

int MPO_Attr_put::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return MPO_SelfAttributes::set(PMPI_Attr_put, comm, keyval, attribute_val);
}

}  // namespace MPO
