#include "mpo_Cart_get.h"

#include "MPO_Checks.h"
#include "MPO_ResourceGatherer.h"
#include "MPO_Space.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Cart_get::MPO_Cart_get() : MPO_Cartesian(MPO_Comm()), maxdims(-1), dims(nullptr), periods(nullptr), coords(nullptr) {}

MPO_Cart_get::MPO_Cart_get(MPO_Comm comm, int maxdims, int* dims, int* periods, int* coords) : MPO_Cartesian(comm), maxdims(maxdims), dims(dims), periods(periods), coords(coords) {}

std::ostream& MPO_Cart_get::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "comm = " << comm;
    os << ", maxdims = " << maxdims;
    os << ", *dims";
    os << ", *periods";
    os << ", *coords";
    return endEcho(os);
}

std::ostream& MPO_Cart_get::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, comm);
    serial::writeInt(os, maxdims);
    return os;
}

std::istream& MPO_Cart_get::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, comm) && serial::readInt(is, maxdims);
    return finishRestore(is);
}

int MPO_Cart_get::callNativeMPI() {
    checkPrerequisites();
    checkMaxDims();
    checks::checkArrays(*this, maxdims, {{dims, "dims"}, {periods, "periods"}, {coords, "coords"}},
                        {checks::commHistory(comm, "comm")});
    our_comm_traces->findAndAddUsage(comm, getSourceLocation());
    return PMPI_Cart_get(comm, maxdims, dims, periods, coords);
}

int MPO_Cart_get::checkMaxDims() {
    if (maxdims < 0 && checks::gateOpen(MPO_MSG_TYPE_ERROR))
        return checks::reportFinding(*this, MPO_MSG_TYPE_ERROR, ERR_DIMENSION_NEGATIVE, ": Maxdims less than 0 !",
                                     {checks::commHistory(comm, "comm")});
    if (maxdims == 0 && checks::gateOpen(MPO_MSG_TYPE_WARNING))
        return checks::reportFinding(*this, MPO_MSG_TYPE_WARNING, WARN_DIMENSION_ZERO, "Maxdims = 0 !",
                                     {checks::commHistory(comm, "comm")});
    return 0;
}

}  // namespace MPO
