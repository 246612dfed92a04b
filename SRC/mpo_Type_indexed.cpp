#include "mpo_Type_indexed.h"

#include "mpo-envvar.h"
#include "mpo_serial.h"

namespace MPO {

MPO_Type_indexed::MPO_Type_indexed() : MPO_Typeconstructors(-1, MPO_Datatype(), -1), array_of_blocklengths(nullptr), array_of_displacements(nullptr), newtype(nullptr) {}

MPO_Type_indexed::MPO_Type_indexed(int count, const int* array_of_blocklengths, const int* array_of_displacements, MPO_Datatype oldtype, MPI_Datatype* newtype) : MPO_Typeconstructors(count, oldtype, MPO_CALL_ID_TYPE_INDEXED), array_of_blocklengths(array_of_blocklengths), array_of_displacements(array_of_displacements), newtype(newtype) {}

std::ostream& MPO_Type_indexed::debugout(std::ostream& os) const {
    os << getCallname() << "(";
    os << "count = " << count;
    os << ", *array_of_blocklengths, ";
    os << " *array_of_displacements, ";
    os << "oldtype = " << oldtype;
    os << ", *newtype";
    return endEcho(os);
}

std::ostream& MPO_Type_indexed::save(std::ostream& os) const {
    MPO_Callobject::save(os);
    serial::writeInt(os, count);
    serial::writeHandle(os, oldtype);
    return os;
}

std::istream& MPO_Type_indexed::restore(std::istream& is) {
    MPO_Callobject::restore(is);
    if (is) serial::readInt(is, count) && serial::readHandle(is, oldtype);
    return finishRestore(is);
}

int MPO_Type_indexed::callNativeMPI() {
    checkPrerequisites();
    checkBlocklengthArray();
    checkArray(array_of_displacements, "array_of_displacements", oldtypeHistories());
    checkNewtype(newtype);
    recordOldtypeUsage();
    return followHandles(
        [&] { return PMPI_Type_indexed(count, array_of_blocklengths, array_of_displacements, oldtype, newtype); });
}

int MPO_Type_indexed::followHandles(const RealFunction& real) {
    const int result = real();
    registerCreated(result, newtype, &oldtype, 1);
    return result;
}

int MPO_Type_indexed::checkBlocklengthArray() { return checkBlocklengths(array_of_blocklengths, oldtypeHistories()); }

}  // namespace MPO
