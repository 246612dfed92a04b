#include "MPO_Pt2Pt.h"

#include "MPO_Space.h"

namespace MPO {
namespace pt2pt {

bool rankRange(const MPO_Comm& comm, int& size) {
    size = -1;
    if (static_cast<MPI_Comm>(comm) == MPI_COMM_NULL) return false;
    if (MPO_Space::our_comms.find(comm) == MPO_Space::our_comms.end()) return false;
    int inter = 0;
    PMPI_Comm_test_inter(comm, &inter);
    if (inter)
        PMPI_Comm_remote_size(comm, &size);
    else
        PMPI_Comm_size(comm, &size);
    return true;
}

int tagUpperBound() {
    void* value = nullptr;
    int flag = 0;
    PMPI_Attr_get(MPI_COMM_WORLD, MPI_TAG_UB, &value, &flag);
    if (!flag || !value) return 0;
    return *static_cast<int*>(value);
}

const char* datatypeFinding(TEPLAX_ERR_CODES code) {
    switch (code) {
        case ERR_DATATYPE_NOT_VALID:
            return "is not valid!";
        case ERR_DATATYPE_NULL:
            return "is MPI_DATATYPE_NULL!";
        case ERR_DATATYPE_NOT_COMMITTED:
            return "is not committed!";
        case ERR_DATATYPE_IS_C:
            return "is C-Type!";
        case ERR_DATATYPE_IS_FORTRAN:
            return "is Fortran-Type!";
        case ERR_DATATYPE_REDUCTION_C:
        case WARN_DATATYPE_REDUCTION_C:
            return "is for reduction functions (C)!";
        case ERR_DATATYPE_REDUCTION_FORTRAN:
        case WARN_DATATYPE_REDUCTION_FORTRAN:
            return "is for reduction functions (Fortran)!";
        case ERR_DATATYPE_OPTIONAL_C:
            return "is optional C-Type!";
        case ERR_DATATYPE_OPTIONAL_FORTRAN:
            return "is optional Fortran-type!";
        case WARN_DATATYPE_OPTIONAL_C:
        case WARN_DATATYPE_OPTIONAL_FORTRAN:
            return "is only optional!";
        case ERR_DATATYPE_CONSTRUCTION_ONLY:
            return "is for constructing derived datatypes!";
        default:
            return "";
    }
}

}  // namespace pt2pt
}  // namespace MPO
