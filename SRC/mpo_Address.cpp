#include "mpo_Address.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Address::MPO_Address() : MPO_Typehandlers(MPO_Datatype()), location(nullptr), address(nullptr) {}

MPO_Address::MPO_Address(void* location, MPI_Aint* address) : MPO_Typehandlers(MPO_Datatype()), location(location), address(address) {}

std::ostream& MPO_Address::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*location";
    os << ", *address";
    return endEcho(os);
}

std::ostream& MPO_Address::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Address::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Address::callNativeMPI() {
    return PMPI_Address(location, address);
}

}  // namespace MPO
