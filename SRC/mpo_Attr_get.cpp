#include "mpo_Attr_get.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo-world.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Attr_get::MPO_Attr_get() : keyval(-1), attribute_val(nullptr), flag(nullptr) {}

MPO_Attr_get::MPO_Attr_get(MPO_Comm comm, int keyval, void* attribute_val, int* flag) : comm(comm), keyval(keyval), attribute_val(attribute_val), flag(flag) {}

std::ostream& MPO_Attr_get::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", keyval = " << keyval;
    os << ", *attribute_val";
    os << ", *flag";
    return endEcho(os);
}

std::ostream& MPO_Attr_get::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, keyval);
    return os;
}

std::istream& MPO_Attr_get::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, keyval);
    return finishRestore(is);
}

int MPO_Attr_get::checkPrerequisites() {
    checkComm();
    return 0;
}

int MPO_Attr_get::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm")});
}

int MPO_Attr_get::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    // The predefined keys are answered from the real world.
    return getAttribute(PMPI_Attr_get, comm, keyval, attribute_val, flag);
}

}  // namespace MPO
