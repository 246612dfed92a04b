#include "mpo_Cart_sub.h"

#include "MPO_BlockingSpan.h"
#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Cart_sub::MPO_Cart_sub() : MPO_Cartesian(MPO_Comm()), remain_dims(nullptr), newcomm(nullptr) {}

MPO_Cart_sub::MPO_Cart_sub(MPO_Comm comm, const int* remain_dims, MPI_Comm* newcomm) : MPO_Cartesian(comm), remain_dims(remain_dims), newcomm(newcomm) {}

std::ostream& MPO_Cart_sub::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", *remain_dims";
    os << ", *newcomm";
    return endEcho(os);
}

std::ostream& MPO_Cart_sub::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    return os;
}

std::istream& MPO_Cart_sub::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm);
    return finishRestore(is);
}

// This library follows both pointers without testing them.
int MPO_Cart_sub::callNativeMPI() {
    checkPrerequisites();
    checks::checkPointer(*this, remain_dims, "remain_dims", {checks::commHistory(comm, "comm")});
    checks::checkPointer(*this, newcomm, "newcomm", {checks::commHistory(comm, "comm")});
    if (!remain_dims || !newcomm) {
        our_comm_traces->findAndAddUsage(comm, getSourceLocation());
        return checks::refuseArgument(comm);
    }
    const int result = followHandles([&] { return realBlockingCall(PMPI_Cart_sub, comm, remain_dims, newcomm); });
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return result;
}

int MPO_Cart_sub::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, newcomm);
    return result;
}

}  // namespace MPO
