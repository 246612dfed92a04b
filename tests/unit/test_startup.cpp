// Start-up's predefined datatype table, as far as a later MPI library adds
// to MPI-1.2, and the thread-level warning of MPI_Init_thread.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "capture_log.h"
#include "mpo_Init_thread.h"

using namespace MPO;

namespace {

class Table : public teplax_test::ClientState {
protected:
    KIND_OF_DATATYPE kindOf(MPI_Datatype type) const {
        auto it = MPO_Space::our_datatypes.find(MPO_Datatype(type));
        return it == MPO_Space::our_datatypes.end() ? static_cast<KIND_OF_DATATYPE>(-1) : it->second;
    }
    std::string nameOf(MPI_Datatype type) const {
        auto it = MPO_Space::our_datatype_names.find(MPO_Datatype(type));
        return it == MPO_Space::our_datatype_names.end() ? "" : it->second;
    }
};

// A correct program in C that uses them must not be told that its datatype
// is not valid.
TEST_F(Table, LaterCTypesAreCTypes) {
    const std::pair<MPI_Datatype, const char*> types[] = {
        {MPI_SIGNED_CHAR, "MPI_SIGNED_CHAR"}, {MPI_WCHAR, "MPI_WCHAR"}, {MPI_UNSIGNED_LONG_LONG, "MPI_UNSIGNED_LONG_LONG"},
        {MPI_INT8_T, "MPI_INT8_T"},           {MPI_UINT64_T, "MPI_UINT64_T"}, {MPI_AINT, "MPI_AINT"},
        {MPI_OFFSET, "MPI_OFFSET"},           {MPI_COUNT, "MPI_COUNT"},  {MPI_C_BOOL, "MPI_C_BOOL"},
        {MPI_C_DOUBLE_COMPLEX, "MPI_C_DOUBLE_COMPLEX"}, {MPI_CXX_BOOL, "MPI_CXX_BOOL"},
        {MPI_CXX_DOUBLE_COMPLEX, "MPI_CXX_DOUBLE_COMPLEX"}};
    for (const auto& t : types) {
        EXPECT_EQ(kindOf(t.first), KIND_OF_DATATYPE_C) << t.second;
        EXPECT_EQ(nameOf(t.first), t.second);
    }
    // One handle, two names: the first one registered stays.
    EXPECT_EQ(nameOf(MPI_C_FLOAT_COMPLEX), "MPI_C_COMPLEX");
}

TEST_F(Table, MpiOneEntriesKeepTheirCategories) {
    EXPECT_EQ(kindOf(MPI_LONG_LONG), KIND_OF_DATATYPE_OPTIONAL_C);
    EXPECT_EQ(nameOf(MPI_LONG_LONG), "MPI_LONG_LONG_INT");
    EXPECT_EQ(kindOf(MPI_INT), KIND_OF_DATATYPE_C);
    EXPECT_EQ(kindOf(MPI_INTEGER), KIND_OF_DATATYPE_FORTRAN);
    EXPECT_EQ(kindOf(MPI_DOUBLE_COMPLEX), KIND_OF_DATATYPE_OPTIONAL_FORTRAN);
    EXPECT_EQ(kindOf(MPI_INTEGER8), KIND_OF_DATATYPE_OPTIONAL_FORTRAN);
    EXPECT_EQ(kindOf(MPI_2DOUBLE_COMPLEX), KIND_OF_DATATYPE_REDUCTION_FORTRAN);
    EXPECT_EQ(kindOf(MPI_DATATYPE_NULL), KIND_OF_DATATYPE_NULL);
    EXPECT_EQ(nameOf(MPI_DATATYPE_NULL), "MPI_DATATYPE_NULL");
}

// A type the library lacks has no entry and no name, and nothing but
// MPI_DATATYPE_NULL stands for the null datatype.
TEST_F(Table, OnlyTypesTheLibraryHas) {
    std::set<std::string> names;
    for (const auto& entry : MPO_Space::our_datatype_names) names.insert(entry.second);
#ifndef MPI_REAL2
    EXPECT_EQ(names.count("MPI_REAL2"), 0u);
#endif
#ifndef MPI_INTEGER16
    EXPECT_EQ(names.count("MPI_INTEGER16"), 0u);
#endif
    EXPECT_EQ(MPO_Space::our_datatypes.size(), MPO_Space::our_datatype_names.size());
    const size_t before = MPO_Space::our_datatypes.size();
    teplax_test::Tables().initDatatypes();
    EXPECT_EQ(MPO_Space::our_datatypes.size(), before);
}

// The start-up object with the levels as the real call left them.
struct ThreadStart : MPO_Init_thread {
    ThreadStart(int asked, int* granted) {
        required = asked;
        provided = granted;
    }
};

// A warning when the library granted less than the checker asked of it; a
// note when the application required more than the checker grants.
TEST_F(Table, ThreadLevelBelowTheRequiredOne) {
    int single = MPI_THREAD_SINGLE, serialized = MPI_THREAD_SERIALIZED, multiple = MPI_THREAD_MULTIPLE;
    DEBUG_MODE = 0;
    EXPECT_EQ(ThreadStart(MPI_THREAD_MULTIPLE, &single).checkPrerequisites(), WARN_THREADLEVEL_NOT_ACHIEVED);
    EXPECT_EQ(ThreadStart(MPI_THREAD_FUNNELED, &multiple).checkPrerequisites(), 0);
    EXPECT_EQ(ThreadStart(MPI_THREAD_SINGLE, &single).checkPrerequisites(), 0);
    EXPECT_EQ(ThreadStart(MPI_THREAD_MULTIPLE, &serialized).checkPrerequisites(), 0);
    INTERFACE_MODE = 1;
    ThreadStart(7, &single).checkPrerequisites();
    DEBUG_MODE = -1;
    EXPECT_EQ(ThreadStart(MPI_THREAD_MULTIPLE, &single).checkPrerequisites(), 0);
    const struct {
        MPO_MSG_TYPE type;
        const char* text;
    } expected[] = {
        {MPO_MSG_TYPE_WARNING,
         "WARNING: MPI_Init_thread: provided is smaller than required(required: MPI_THREAD_MULTIPLE provided: "
         "MPI_THREAD_SINGLE)\n"},
        {MPO_MSG_TYPE_NOTE,
         "NOTE: MPI_Init_thread: Teplax grants at most MPI_THREAD_SERIALIZED, as it handles one MPI call of a process "
         "at a time: no two threads may call MPI at once(required: MPI_THREAD_MULTIPLE provided: MPI_THREAD_SINGLE)\n"},
        {MPO_MSG_TYPE_NOTE,
         "NOTE: MPI_Init_thread: Teplax grants at most MPI_THREAD_SERIALIZED, as it handles one MPI call of a process "
         "at a time: no two threads may call MPI at once(required: MPI_THREAD_MULTIPLE provided: "
         "MPI_THREAD_SERIALIZED)\n"},
        {MPO_MSG_TYPE_WARNING,
         "WARNING: MPI_INIT_THREAD: provided is smaller than required(required: UNKNOWN Thread Level provided: "
         "MPI_THREAD_SINGLE)\n"},
        {MPO_MSG_TYPE_NOTE,
         "NOTE: MPI_INIT_THREAD: Teplax grants at most MPI_THREAD_SERIALIZED, as it handles one MPI call of a process "
         "at a time: no two threads may call MPI at once(required: UNKNOWN Thread Level provided: "
         "MPI_THREAD_SINGLE)\n"},
    };
    ASSERT_EQ(log.messages.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < log.messages.size(); ++i) {
        EXPECT_EQ(log.messages[i].type, expected[i].type) << i;
        EXPECT_EQ(log.messages[i].text, expected[i].text) << i;
        EXPECT_EQ(log.messages[i].callId, MPO_CALL_ID_INIT_THREAD) << i;
    }
}

}  // namespace
