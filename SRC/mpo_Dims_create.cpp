#include "mpo_Dims_create.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Dims_create::MPO_Dims_create() : MPO_Cartesian(MPO_Comm()), nnodes(-1), ndims(-1), dims(nullptr) {}

MPO_Dims_create::MPO_Dims_create(int nnodes, int ndims, int* dims) : MPO_Cartesian(MPO_Comm()), nnodes(nnodes), ndims(ndims), dims(dims) {}

std::ostream& MPO_Dims_create::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "nnodes = " << nnodes;
    os << ", ndims = " << ndims;
    os << ", *dims";
    return endEcho(os);
}

std::ostream& MPO_Dims_create::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, nnodes);
    serial::writeInt(os, ndims);
    return os;
}

std::istream& MPO_Dims_create::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, nnodes) && serial::readInt(is, ndims);
    return finishRestore(is);
}

int MPO_Dims_create::callNativeMPI() {
    checkPrerequisites();
    return PMPI_Dims_create(nnodes, ndims, dims);
}

}  // namespace MPO
