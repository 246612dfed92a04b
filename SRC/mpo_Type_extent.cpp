#include "mpo_Type_extent.h"

#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Type_extent::MPO_Type_extent() : MPO_Typehandlers(MPO_Datatype()), extent(nullptr) {}

MPO_Type_extent::MPO_Type_extent(MPO_Datatype datatype, MPI_Aint* extent) : MPO_Typehandlers(datatype), extent(extent) {}

std::ostream& MPO_Type_extent::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "datatype = " << datatype;
    os << ", *extent";
    return endEcho(os);
}

std::ostream& MPO_Type_extent::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, datatype);
    return os;
}

std::istream& MPO_Type_extent::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, datatype);
    return finishRestore(is);
}

int MPO_Type_extent::callNativeMPI() {
    recordUsage();
    return PMPI_Type_extent(datatype, extent);
}

}  // namespace MPO
