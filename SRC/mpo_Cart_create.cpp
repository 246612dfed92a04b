#include "mpo_Cart_create.h"

#include "MPO_BlockingSpan.h"
#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Cart_create::MPO_Cart_create() : MPO_Cartesian(MPO_Comm()), ndims(-1), dims(nullptr), periods(nullptr), reorder(0), comm_cart(nullptr) {}

MPO_Cart_create::MPO_Cart_create(MPO_Comm comm_old, int ndims, const int* dims, const int* periods, int reorder, MPI_Comm* comm_cart) : MPO_Cartesian(comm_old), ndims(ndims), dims(dims), periods(periods), reorder(reorder), comm_cart(comm_cart) {}

std::ostream& MPO_Cart_create::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm_old = " << comm;
    os << ", ndims = " << ndims;
    os << ", *dims";
    os << ", *periods";
    os << ", reorder = " << reorder;
    os << ", *comm_cart";
    return endEcho(os);
}

std::ostream& MPO_Cart_create::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, ndims);
    serial::writeInt(os, reorder);
    return os;
}

std::istream& MPO_Cart_create::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, ndims) && serial::readInt(is, reorder);
    return finishRestore(is);
}

int MPO_Cart_create::callNativeMPI() {
    checkPrerequisites();
    const int result = followHandles([&] { return realBlockingCall(PMPI_Cart_create, comm, ndims, dims, periods, reorder, comm_cart); });
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return result;
}

int MPO_Cart_create::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, comm_cart);
    return result;
}

// The old communicator needs no topology.
int MPO_Cart_create::checkPrerequisites() {
    checkComm();
    checkTopologyCartNew();
    checks::checkArray(*this, periods, ndims, "periods", {checks::commHistory(comm, "comm_old")});
    checks::checkPointer(*this, comm_cart, "comm_cart", {checks::commHistory(comm, "comm_old")});
    return 0;
}

int MPO_Cart_create::checkComm() {
    return checks::checkCommunicator(*this, comm, checks::kCommSpaced, {checks::commHistory(comm, "comm_old")});
}

int MPO_Cart_create::checkTopologyCartNew() {
    return checkNewGrid(ndims, dims, {checks::commHistory(comm, "comm_old")});
}

}  // namespace MPO
