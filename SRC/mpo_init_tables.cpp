// The registries of predefined handles that start-up fills on every
// process, and the choice of resource tracker.
#include <iostream>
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
#include "MPO_ResourceGathererFull.h"
#include "MPO_ResourceGathererGraph.h"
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
    for (const NamedType& t : types) {
        MPO_Space::our_datatype_names.insert({MPO_Datatype(t.handle), t.name});
        MPO_Datatype::addPredefined(t.handle);
    }
}

// The types a library may lack: only those it has (a handle that is not the
// null datatype) enter the tables.
std::vector<NamedType> offered(const std::vector<NamedType>& types) {
    std::vector<NamedType> result;
    for (const NamedType& t : types)
        if (t.handle != MPI_DATATYPE_NULL) result.push_back(t);
    return result;
}

// The C (and C++) types that later MPI versions added: a correct program
// that uses them must not be told that its datatype is not valid.
std::vector<NamedType> laterCTypes() {
    return offered({
        {MPI_SIGNED_CHAR, "MPI_SIGNED_CHAR"},
        {MPI_WCHAR, "MPI_WCHAR"},
#ifdef MPI_UNSIGNED_LONG_LONG
        {MPI_UNSIGNED_LONG_LONG, "MPI_UNSIGNED_LONG_LONG"},
#endif
        {MPI_INT8_T, "MPI_INT8_T"},
        {MPI_UINT8_T, "MPI_UINT8_T"},
        {MPI_INT16_T, "MPI_INT16_T"},
        {MPI_UINT16_T, "MPI_UINT16_T"},
        {MPI_INT32_T, "MPI_INT32_T"},
        {MPI_UINT32_T, "MPI_UINT32_T"},
        {MPI_INT64_T, "MPI_INT64_T"},
        {MPI_UINT64_T, "MPI_UINT64_T"},
        {MPI_AINT, "MPI_AINT"},
        {MPI_OFFSET, "MPI_OFFSET"},
        {MPI_COUNT, "MPI_COUNT"},
        {MPI_C_BOOL, "MPI_C_BOOL"},
#ifdef MPI_C_COMPLEX
        {MPI_C_COMPLEX, "MPI_C_COMPLEX"},
#endif
#ifdef MPI_C_FLOAT_COMPLEX
        {MPI_C_FLOAT_COMPLEX, "MPI_C_FLOAT_COMPLEX"},
#endif
#ifdef MPI_C_DOUBLE_COMPLEX
        {MPI_C_DOUBLE_COMPLEX, "MPI_C_DOUBLE_COMPLEX"},
#endif
#ifdef MPI_C_LONG_DOUBLE_COMPLEX
        {MPI_C_LONG_DOUBLE_COMPLEX, "MPI_C_LONG_DOUBLE_COMPLEX"},
#endif
#ifdef MPI_CXX_BOOL
        {MPI_CXX_BOOL, "MPI_CXX_BOOL"},
#endif
#ifdef MPI_CXX_FLOAT_COMPLEX
        {MPI_CXX_FLOAT_COMPLEX, "MPI_CXX_FLOAT_COMPLEX"},
#endif
#ifdef MPI_CXX_DOUBLE_COMPLEX
        {MPI_CXX_DOUBLE_COMPLEX, "MPI_CXX_DOUBLE_COMPLEX"},
#endif
#ifdef MPI_CXX_LONG_DOUBLE_COMPLEX
        {MPI_CXX_LONG_DOUBLE_COMPLEX, "MPI_CXX_LONG_DOUBLE_COMPLEX"},
#endif
    });
}

// The sized Fortran types beyond the seven of MPI-1, where the library has
// them.
std::vector<NamedType> laterFortranTypes() {
    return offered({
#ifdef MPI_LOGICAL1
        {MPI_LOGICAL1, "MPI_LOGICAL1"},
#endif
#ifdef MPI_LOGICAL2
        {MPI_LOGICAL2, "MPI_LOGICAL2"},
#endif
#ifdef MPI_LOGICAL4
        {MPI_LOGICAL4, "MPI_LOGICAL4"},
#endif
#ifdef MPI_LOGICAL8
        {MPI_LOGICAL8, "MPI_LOGICAL8"},
#endif
#ifdef MPI_INTEGER8
        {MPI_INTEGER8, "MPI_INTEGER8"},
#endif
#ifdef MPI_INTEGER16
        {MPI_INTEGER16, "MPI_INTEGER16"},
#endif
#ifdef MPI_REAL16
        {MPI_REAL16, "MPI_REAL16"},
#endif
#ifdef MPI_COMPLEX8
        {MPI_COMPLEX8, "MPI_COMPLEX8"},
#endif
#ifdef MPI_COMPLEX16
        {MPI_COMPLEX16, "MPI_COMPLEX16"},
#endif
#ifdef MPI_COMPLEX32
        {MPI_COMPLEX32, "MPI_COMPLEX32"},
#endif
    });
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
    registerTypes(laterCTypes(), KIND_OF_DATATYPE_C);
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
    registerTypes(offered({
#ifdef MPI_2COMPLEX
                      {MPI_2COMPLEX, "MPI_2COMPLEX"},
#endif
#ifdef MPI_2DOUBLE_COMPLEX
                      {MPI_2DOUBLE_COMPLEX, "MPI_2DOUBLE_COMPLEX"},
#endif
                  }),
                  KIND_OF_DATATYPE_REDUCTION_FORTRAN);
    return 0;
}

int MPO_Init::initDatatypeOptionalC() {
    // MPI_LONG_LONG is the same handle as MPI_LONG_LONG_INT, so it keeps
    // that entry and name; it is listed for a library where they differ.
    registerTypes(offered({{MPI_LONG_LONG_INT, "MPI_LONG_LONG_INT"},
#ifdef MPI_LONG_LONG
                           {MPI_LONG_LONG, "MPI_LONG_LONG"}
#endif
                  }),
                  KIND_OF_DATATYPE_OPTIONAL_C);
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
    std::vector<NamedType> present;
    for (const Helper& h : helpers) {
        int code = 0;
        h.code(&code);
        if (code == fortranNull) continue;
        MPI_Datatype handle = PMPI_Type_f2c(code);
        if (handle != MPI_DATATYPE_NULL) present.push_back({handle, h.name});
    }
    registerTypes(present, KIND_OF_DATATYPE_OPTIONAL_FORTRAN);
    registerTypes(laterFortranTypes(), KIND_OF_DATATYPE_OPTIONAL_FORTRAN);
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
    for (const auto& op : ops) {
        our_op_names.insert({MPO_Op(op.first), op.second});
        MPO_Op::addPredefined(op.first);
    }
    return 0;
}

int MPO_Init::initGroups() {
    // Predefined: known from the start, with no reference handed out yet.
    our_groups.insert({MPO_Group(MPI_GROUP_EMPTY), 0});
    return 0;
}

namespace {

// The six trackers of one variant, in the order of creation.
template <class Make>
void createTrackers(Make make) {
    MPO_Space::our_datatype_traces = make(static_cast<MPO_Datatype*>(nullptr), "MPI_Datatype", true, true, true, true, true);
    MPO_Space::our_op_traces = make(static_cast<MPO_Op*>(nullptr), "MPI_Op", true, true, false, true, false);
    MPO_Space::our_comm_traces = make(static_cast<MPO_Comm*>(nullptr), "MPI_Comm", true, true, false, true, true);
    MPO_Space::our_errhandler_traces =
        make(static_cast<MPI_Errhandler*>(nullptr), "MPI_Errhandler", true, true, false, true, false);
    MPO_Space::our_request_traces = make(static_cast<MPI_Request*>(nullptr), "MPI_Request", true, true, false, true, false);
    MPO_Space::our_group_traces = make(static_cast<MPO_Group*>(nullptr), "MPI_Group", true, true, false, true, true);
}

struct MakeFull {
    template <class T>
    MPO_ResourceGatherer<T>* operator()(T*, const char* type, bool usage, bool free, bool commit, bool creation,
                                        bool dependency) const {
        return new MPO_ResourceGathererFull<T>(type, usage, free, commit, creation, dependency);
    }
};

struct MakeGraph {
    template <class T>
    MPO_ResourceGatherer<T>* operator()(T*, const char* type, bool, bool, bool, bool, bool) const {
        return new MPO_ResourceGathererGraph<T>(type);
    }
};

struct MakeNone {
    template <class T>
    MPO_ResourceGatherer<T>* operator()(T*, const char*, bool, bool, bool, bool, bool) const {
        return new MPO_ResourceGathererDummy<T>();
    }
};

}  // namespace

// 0 tracks, with full histories when this start-up call came with a source
// location; 1 tracks nothing.  Every other value tracks as 0 does (the
// checks call the trackers untested, so none may stay unset); world rank 0
// says so once.
int MPO_Init::initResourceGatherers() {
    readSettings(SettingReader::Trackers);
    if (RESOURCE_TRACE_TYPE == 1) {
        createTrackers(MakeNone());
        return 0;
    }
    if (RESOURCE_TRACE_TYPE != 0) {
        int rank = -1;
        PMPI_Comm_rank(MPI_COMM_WORLD, &rank);
        if (rank == 0)
            std::cerr << "Teplax: TEPLAX_RESOURCE_TRACE_SELECTION " << RESOURCE_TRACE_TYPE
                      << " is neither 0 nor 1; resources are tracked as with 0." << std::endl;
    }
    if (getSourceLocation().isValidLocation())
        createTrackers(MakeFull());
    else
        createTrackers(MakeGraph());
    return 0;
}

}  // namespace MPO
