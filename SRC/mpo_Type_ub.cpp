#include "mpo_Type_ub.h"

#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Type_ub::MPO_Type_ub() : MPO_Typehandlers(MPO_Datatype()), displacement(nullptr) {}

MPO_Type_ub::MPO_Type_ub(MPO_Datatype datatype, MPI_Aint* displacement) : MPO_Typehandlers(datatype), displacement(displacement) {}

std::ostream& MPO_Type_ub::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "datatype = " << datatype;
    os << ", *displacement";
    return endEcho(os);
}

std::ostream& MPO_Type_ub::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeHandle(os, datatype);
    return os;
}

std::istream& MPO_Type_ub::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readHandle(is, datatype);
    return finishRestore(is);
}

int MPO_Type_ub::callNativeMPI() {
    recordUsage();
    return PMPI_Type_ub(datatype, displacement);
}

}  // namespace MPO
