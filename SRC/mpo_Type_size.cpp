#include "mpo_Type_size.h"

#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Type_size::MPO_Type_size() : MPO_Typehandlers(MPO_Datatype()), size(nullptr) {}

MPO_Type_size::MPO_Type_size(MPO_Datatype datatype, int* size) : MPO_Typehandlers(datatype), size(size) {}

std::ostream& MPO_Type_size::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "datatype = " << datatype;
    os << ", *size";
    return endEcho(os);
}

std::ostream& MPO_Type_size::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, datatype);
    return os;
}

std::istream& MPO_Type_size::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, datatype);
    return finishRestore(is);
}

int MPO_Type_size::callNativeMPI() {
    recordUsage();
    return PMPI_Type_size(datatype, size);
}

}  // namespace MPO
