// The registries of predefined handles that start-up fills on every
// process, and the choice of resource tracker.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"
#include "MPO_ResourceGathererDummy.h"
#include "mpo-envvar.h"
#include "mpo_Init.h"

extern "C" {
void get_mpi_integer1_code_(int* code);
void get_mpi_integer2_code_(int* code);
void get_mpi_integer4_code_(int* code);
void get_mpi_real2_code_(int* code);
void get_mpi_real4_code_(int* code);
void get_mpi_real8_code_(int* code);
void get_mpi_double_complex_code_(int* code);
}

namespace MPO {

namespace {

struct NamedType {
    MPI_Datatype handle;
    const char* name;
};

// An entry is never overwritten: a handle that occurs twice keeps its first
// category and name.  Categories first, then names, as a table step does.
void registerTypes(const std::vector<NamedType>& types, KIND_OF_DATATYPE kind) {
    for (const NamedType& t : types) MPO_Space::our_datatypes.insert({MPO_Datatype(t.handle), kind});
    for (const NamedType& t : types) MPO_Space::our_datatype_names.insert({MPO_Datatype(t.handle), t.name});
}

}  // namespace

int MPO_Init::initErrhandlers() {
    MPO_ErrhandlerRecord fatal;
    fatal.use_count = 1;
    our_errhandlers.insert({MPI_ERRORS_ARE_FATAL, fatal});
    our_errhandlers.insert({MPI_ERRORS_RETURN, MPO_ErrhandlerRecord()});
    return 0;
}

int MPO_Init::initDatatypeNull() {
    registerTypes({{MPI_DATATYPE_NULL, "MPI_DATATYPE_NULL"}}, KIND_OF_DATATYPE_NULL);
    return 0;
}

int MPO_Init::initDatatypeElementaryC() {
    registerTypes({{MPI_CHAR, "MPI_CHAR"}, {MPI_SHORT, "MPI_SHORT"}, {MPI_INT, "MPI_INT"}, {MPI_LONG, "MPI_LONG"},
                   {MPI_UNSIGNED_CHAR, "MPI_UNSIGNED_CHAR"}, {MPI_UNSIGNED_SHORT, "MPI_UNSIGNED_SHORT"},
                   {MPI_UNSIGNED, "MPI_UNSIGNED"}, {MPI_UNSIGNED_LONG, "MPI_UNSIGNED_LONG"}, {MPI_FLOAT, "MPI_FLOAT"},
                   {MPI_DOUBLE, "MPI_DOUBLE"}, {MPI_LONG_DOUBLE, "MPI_LONG_DOUBLE"}},
                  KIND_OF_DATATYPE_C);
    registerTypes({{MPI_BYTE, "MPI_BYTE"}, {MPI_PACKED, "MPI_PACKED"}}, KIND_OF_DATATYPE_C_AND_FORTRAN);
    return 0;
}

int MPO_Init::initDatatypeElementaryFortran() {
    registerTypes({{MPI_INTEGER, "MPI_INTEGER"}, {MPI_REAL, "MPI_REAL"}, {MPI_DOUBLE_PRECISION, "MPI_DOUBLE_PRECISION"},
                   {MPI_COMPLEX, "MPI_COMPLEX"}, {MPI_LOGICAL, "MPI_LOGICAL"}, {MPI_CHARACTER, "MPI_CHARACTER"}},
                  KIND_OF_DATATYPE_FORTRAN);
    return 0;
}

int MPO_Init::initDatatypeReductionC() {
    registerTypes({{MPI_FLOAT_INT, "MPI_FLOAT_INT"}, {MPI_DOUBLE_INT, "MPI_DOUBLE_INT"}, {MPI_LONG_INT, "MPI_LONG_INT"},
                   {MPI_2INT, "MPI_2INT"}, {MPI_SHORT_INT, "MPI_SHORT_INT"}, {MPI_LONG_DOUBLE_INT, "MPI_LONG_DOUBLE_INT"}},
                  KIND_OF_DATATYPE_REDUCTION_C);
    return 0;
}

int MPO_Init::initDatatypeReductionFortran() {
    registerTypes({{MPI_2REAL, "MPI_2REAL"}, {MPI_2DOUBLE_PRECISION, "MPI_2DOUBLE_PRECISION"}, {MPI_2INTEGER, "MPI_2INTEGER"}},
                  KIND_OF_DATATYPE_REDUCTION_FORTRAN);
    return 0;
}

int MPO_Init::initDatatypeOptionalC() {
    registerTypes({{MPI_LONG_LONG_INT, "MPI_LONG_LONG_INT"}}, KIND_OF_DATATYPE_OPTIONAL_C);
    return 0;
}

// The library tells through its Fortran codes which optional Fortran types
// it offers; the Fortran null code means it lacks the type.
int MPO_Init::initDatatypeOptionalFortran() {
    struct Helper {
        void (*code)(int*);
        const char* name;
    };
    const Helper helpers[] = {{get_mpi_integer1_code_, "MPI_INTEGER1"}, {get_mpi_integer2_code_, "MPI_INTEGER2"},
                              {get_mpi_integer4_code_, "MPI_INTEGER4"}, {get_mpi_real2_code_, "MPI_REAL2"},
                              {get_mpi_real4_code_, "MPI_REAL4"},       {get_mpi_real8_code_, "MPI_REAL8"},
                              {get_mpi_double_complex_code_, "MPI_DOUBLE_COMPLEX"}};
    const MPI_Fint fortranNull = PMPI_Type_c2f(MPI_DATATYPE_NULL);
    std::vector<NamedType> offered;
    for (const Helper& h : helpers) {
        int code = 0;
        h.code(&code);
        if (code == fortranNull) continue;
        MPI_Datatype handle = PMPI_Type_f2c(code);
        if (handle != MPI_DATATYPE_NULL) offered.push_back({handle, h.name});
    }
    registerTypes(offered, KIND_OF_DATATYPE_OPTIONAL_FORTRAN);
    return 0;
}

int MPO_Init::initDatatypeConstructDerivedDatatypes() {
    registerTypes({{MPI_UB, "MPI_UB"}, {MPI_LB, "MPI_LB"}}, KIND_OF_DATATYPE_CONSTRUCTION_ONLY);
    return 0;
}

int MPO_Init::initCommunicators() {
    our_comms.insert(MPO_Comm(our_mpi_comm_world));
    our_comms.insert(MPO_Comm(MPI_COMM_SELF));
    return 0;
}

int MPO_Init::initOperations() {
    const std::pair<MPI_Op, const char*> ops[] = {
        {MPI_MAX, "MPI_MAX"},     {MPI_MIN, "MPI_MIN"},       {MPI_SUM, "MPI_SUM"}, {MPI_PROD, "MPI_PROD"},
        {MPI_MAXLOC, "MPI_MAXLOC"}, {MPI_MINLOC, "MPI_MINLOC"}, {MPI_BAND, "MPI_BAND"}, {MPI_BOR, "MPI_BOR"},
        {MPI_BXOR, "MPI_BXOR"},   {MPI_LAND, "MPI_LAND"},     {MPI_LOR, "MPI_LOR"}, {MPI_LXOR, "MPI_LXOR"}};
    for (const auto& op : ops) our_ops.insert(MPO_Op(op.first));
    for (const auto& op : ops) our_op_names.insert({MPO_Op(op.first), op.second});
    return 0;
}

int MPO_Init::initGroups() {
    our_groups.insert(MPO_Group(MPI_GROUP_EMPTY));
    return 0;
}

int MPO_Init::initResourceGatherers() {
    RESOURCE_TRACE_TYPE = readIntSetting("TEPLAX_RESOURCE_TRACE_SELECTION", RESOURCE_TRACE_TYPE_DEFAULT);
    our_datatype_traces = new MPO_ResourceGathererDummy<MPO_Datatype>();
    our_op_traces = new MPO_ResourceGathererDummy<MPO_Op>();
    our_comm_traces = new MPO_ResourceGathererDummy<MPO_Comm>();
    our_errhandler_traces = new MPO_ResourceGathererDummy<MPI_Errhandler>();
    our_request_traces = new MPO_ResourceGathererDummy<MPI_Request*>();
    our_group_traces = new MPO_ResourceGathererDummy<MPO_Group>();
    return 0;
}

}  // namespace MPO
