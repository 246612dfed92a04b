#include "mpo_Attr_delete.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_SelfAttributes.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Attr_delete::MPO_Attr_delete() : keyval(-1) {}

MPO_Attr_delete::MPO_Attr_delete(MPO_Comm comm, int keyval) : comm(comm), keyval(keyval) {}

std::ostream& MPO_Attr_delete::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", keyval = " << keyval;
    return endEcho(os);
}

std::ostream& MPO_Attr_delete::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, keyval);
    return os;
}

std::istream& MPO_Attr_delete::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, keyval);
    return finishRestore(is);
}

int MPO_Attr_delete::checkPrerequisites() {
    checkComm();
    return 0;
}

int MPO_Attr_delete::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm")});
}

int MPO_Attr_delete::callNativeMPI() {
    checkPrerequisites();
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return MPO_SelfAttributes::remove(PMPI_Attr_delete, comm, keyval);
}

}  // namespace MPO
