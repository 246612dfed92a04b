#include "mpo_Type_struct.h"

#include <vector>

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Type_struct::MPO_Type_struct() : MPO_Typeconstructors(-1, MPO_Datatype(), -1), array_of_blocklengths(nullptr), array_of_displacements(nullptr), array_of_types(nullptr), newtype(nullptr) {}

MPO_Type_struct::MPO_Type_struct(int count, int* array_of_blocklengths, MPI_Aint* array_of_displacements, MPI_Datatype* array_of_types, MPI_Datatype* newtype) : MPO_Typeconstructors(count, MPO_Datatype(), MPO_CALL_ID_TYPE_STRUCT), array_of_blocklengths(array_of_blocklengths), array_of_displacements(array_of_displacements), array_of_types(array_of_types), newtype(newtype) {}

std::ostream& MPO_Type_struct::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "count = " << count;
    os << ", *array_of_blocklengths";
    os << ", *array_of_displacements";
    os << ", *array_of_types";
    os << ", *newtype";
    return endEcho(os);
}

std::ostream& MPO_Type_struct::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    return os;
}

std::istream& MPO_Type_struct::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count);
    return finishRestore(is);
}

int MPO_Type_struct::callNativeMPI() {
    checkPrerequisites();
    const int result = PMPI_Type_struct(count, array_of_blocklengths, array_of_displacements, array_of_types, newtype);
    std::vector<MPO_Datatype> parts;
    for (int i = 0; array_of_types && i < count; ++i) parts.push_back(MPO_Datatype(array_of_types[i]));
    registerCreated(result, newtype, parts.data(), static_cast<int>(parts.size()));
    return result;
}

}  // namespace MPO
