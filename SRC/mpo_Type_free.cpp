#include "mpo_Type_free.h"

#include "MPO_ResourceGatherer.h"
#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Type_free::MPO_Type_free() : MPO_Typehandlers(MPO_Datatype()), datatype(nullptr) {}

MPO_Type_free::MPO_Type_free(MPI_Datatype* datatype) : MPO_Typehandlers(MPO_Datatype()), datatype(datatype) {}

std::ostream& MPO_Type_free::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "*datatype";
    return endEcho(os);
}

std::ostream& MPO_Type_free::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    return os;
}

std::istream& MPO_Type_free::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    return finishRestore(is);
}

int MPO_Type_free::callNativeMPI() {
    checkPrerequisites();
    const MPO_Datatype freed(datatype ? *datatype : MPI_DATATYPE_NULL);
    const int result = PMPI_Type_free(datatype);
    if (result == MPI_SUCCESS && datatype) {
        our_datatypes.erase(freed);
        our_datatype_traces->findAndSetFree(freed, getSourceLocation());
    }
    return result;
}

}  // namespace MPO
