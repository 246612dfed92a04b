// Every call class through the factory: made from its id, filled, saved and
// restored through a fresh object to the same bytes, with the byte length
// that its saved fields give.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Factory.h"
#include "MPO_Callobject.h"
#include "mpo_calls.h"
#include "mpo-envvar.h"

using namespace MPO;

namespace {

struct CallRow {
    int id;
    const char* name;
    int savedInts;   // 4-byte fields after the header
    int savedLongs;  // 8-byte fields after the header
};

// Filled from the call table with the number of saved fields of each call,
// written out here by hand so that a class that saves too much or too
// little is caught.
const CallRow kCalls[] = {
    {2, "MPI_Abort", 1, 0}, {3, "MPI_Address", 0, 0}, {4, "MPI_Allgather", 2, 0}, {5, "MPI_Allgatherv", 1, 0},
    {6, "MPI_Allreduce", 1, 0}, {7, "MPI_Alltoall", 2, 0}, {8, "MPI_Alltoallv", 0, 0}, {9, "MPI_Attr_delete", 1, 0},
    {10, "MPI_Attr_get", 1, 0}, {11, "MPI_Attr_put", 1, 0}, {12, "MPI_Barrier", 0, 0}, {13, "MPI_Bcast", 2, 0},
    {14, "MPI_Bsend", 3, 0}, {15, "MPI_Bsend_init", 3, 0}, {16, "MPI_Buffer_attach", 1, 0},
    {17, "MPI_Buffer_detach", 0, 0}, {18, "MPI_Cancel", 0, 0}, {19, "MPI_Cart_coords", 2, 0},
    {20, "MPI_Cart_create", 2, 0}, {21, "MPI_Cartdim_get", 0, 0}, {22, "MPI_Cart_get", 1, 0},
    {23, "MPI_Cart_map", 1, 0}, {24, "MPI_Cart_rank", 0, 0}, {25, "MPI_Cart_shift", 2, 0}, {26, "MPI_Cart_sub", 0, 0},
    {27, "MPI_Comm_compare", 0, 0}, {28, "MPI_Comm_create", 0, 0}, {29, "MPI_Comm_dup", 0, 0},
    {30, "MPI_Comm_free", 0, 0}, {31, "MPI_Comm_group", 0, 0}, {32, "MPI_Comm_rank", 0, 0},
    {33, "MPI_Comm_remote_group", 0, 0}, {34, "MPI_Comm_remote_size", 0, 0}, {35, "MPI_Comm_size", 0, 0},
    {36, "MPI_Comm_split", 2, 0}, {37, "MPI_Comm_test_inter", 0, 0}, {38, "MPI_Dims_create", 2, 0},
    {39, "MPI_Errhandler_create", 0, 0}, {40, "MPI_Errhandler_free", 0, 0}, {41, "MPI_Errhandler_get", 0, 0},
    {42, "MPI_Errhandler_set", 0, 0}, {43, "MPI_Error_class", 1, 0}, {44, "MPI_Error_string", 1, 0},
    {45, "MPI_Finalize", 0, 0}, {46, "MPI_Gather", 3, 0}, {47, "MPI_Gatherv", 2, 0}, {48, "MPI_Get_count", 0, 0},
    {49, "MPI_Get_elements", 0, 0}, {50, "MPI_Get_processor_name", 0, 0}, {51, "MPI_Get_version", 0, 0},
    {52, "MPI_Graph_create", 2, 0}, {53, "MPI_Graphdims_get", 0, 0}, {54, "MPI_Graph_get", 2, 0},
    {55, "MPI_Graph_map", 1, 0}, {56, "MPI_Graph_neighbors_count", 1, 0}, {57, "MPI_Graph_neighbors", 2, 0},
    {58, "MPI_Group_compare", 0, 0}, {59, "MPI_Group_difference", 0, 0}, {60, "MPI_Group_excl", 1, 0},
    {61, "MPI_Group_free", 0, 0}, {62, "MPI_Group_incl", 1, 0}, {63, "MPI_Group_intersection", 0, 0},
    {64, "MPI_Group_range_excl", 1, 0}, {65, "MPI_Group_range_incl", 1, 0}, {66, "MPI_Group_rank", 0, 0},
    {67, "MPI_Group_size", 0, 0}, {68, "MPI_Group_translate_ranks", 1, 0}, {69, "MPI_Group_union", 0, 0},
    {70, "MPI_Ibsend", 3, 0}, {1, "MPI_Init", 0, 0}, {71, "MPI_Initialized", 0, 0}, {72, "MPI_Intercomm_create", 3, 0},
    {73, "MPI_Intercomm_merge", 1, 0}, {74, "MPI_Iprobe", 2, 0}, {75, "MPI_Irecv", 3, 0}, {76, "MPI_Irsend", 3, 0},
    {77, "MPI_Isend", 3, 0}, {78, "MPI_Issend", 3, 0}, {79, "MPI_Keyval_create", 0, 0}, {80, "MPI_Keyval_free", 0, 0},
    {81, "MPI_Op_create", 1, 0}, {82, "MPI_Op_free", 0, 0}, {83, "MPI_Pack", 2, 0}, {84, "MPI_Pack_size", 1, 0},
    {85, "MPI_Probe", 2, 0}, {86, "MPI_Recv", 3, 0}, {87, "MPI_Recv_init", 3, 0}, {88, "MPI_Reduce", 2, 0},
    {89, "MPI_Reduce_scatter", 0, 0}, {90, "MPI_Request_free", 0, 0}, {91, "MPI_Rsend", 3, 0},
    {92, "MPI_Rsend_init", 3, 0}, {93, "MPI_Scan", 1, 0}, {94, "MPI_Scatter", 3, 0}, {95, "MPI_Scatterv", 2, 0},
    {96, "MPI_Send", 3, 0}, {97, "MPI_Send_init", 3, 0}, {98, "MPI_Sendrecv", 6, 0}, {99, "MPI_Sendrecv_replace", 5, 0},
    {100, "MPI_Ssend", 3, 0}, {101, "MPI_Ssend_init", 3, 0}, {102, "MPI_Startall", 1, 0}, {103, "MPI_Start", 0, 0},
    {104, "MPI_Testall", 1, 0}, {105, "MPI_Testany", 1, 0}, {106, "MPI_Test_cancelled", 0, 0}, {107, "MPI_Test", 0, 0},
    {108, "MPI_Testsome", 1, 0}, {109, "MPI_Topo_test", 0, 0}, {110, "MPI_Type_commit", 0, 0},
    {111, "MPI_Type_contiguous", 1, 0}, {112, "MPI_Type_extent", 0, 0}, {113, "MPI_Type_free", 0, 0},
    {114, "MPI_Type_hindexed", 1, 0}, {115, "MPI_Type_hvector", 2, 1}, {116, "MPI_Type_indexed", 1, 0},
    {117, "MPI_Type_lb", 0, 0}, {118, "MPI_Type_size", 0, 0}, {119, "MPI_Type_struct", 1, 0}, {120, "MPI_Type_ub", 0, 0},
    {121, "MPI_Type_vector", 3, 0}, {122, "MPI_Unpack", 2, 0}, {123, "MPI_Waitall", 1, 0}, {124, "MPI_Waitany", 1, 0},
    {125, "MPI_Wait", 0, 0}, {126, "MPI_Waitsome", 1, 0}, {210, "MPI_Init_thread", 1, 0},
};

void PrintTo(const CallRow& row, std::ostream* os) { *os << row.name; }

std::string bytesOf(const MPO_Object& obj) {
    std::ostringstream os;
    obj.save(os);
    return os.str();
}

// Distinct, recognisable values for every saved field: restore a made-up
// byte string into one object and check that a second round trip keeps it.
std::string fieldBytes(const CallRow& row) {
    std::string bytes;
    for (int i = 0; i < row.savedInts; ++i) {
        int32_t v = 1000 * row.id + i + 1;
        bytes.append(reinterpret_cast<const char*>(&v), 4);
    }
    for (int i = 0; i < row.savedLongs; ++i) {
        int64_t v = (int64_t(1) << 40) + row.id;
        bytes.append(reinterpret_cast<const char*>(&v), 8);
    }
    return bytes;
}

std::string header(int line, const std::string& file) {
    std::string bytes(reinterpret_cast<const char*>(&line), 4);
    if (line != 0) {
        bytes += file.substr(0, 127);
        bytes.push_back('\0');
    }
    int32_t thread = 0;
    bytes.append(reinterpret_cast<const char*>(&thread), 4);
    return bytes;
}

class CallClasses : public ::testing::TestWithParam<CallRow> {
protected:
    static void SetUpTestSuite() {
        if (MPO_Space::our_call_factory.size() == 0) MPO_Space::initFactories();
    }
};

TEST_P(CallClasses, FactoryMakesTheClassOfEachId) {
    const CallRow& row = GetParam();
    std::unique_ptr<MPO_Callobject> obj(MPO_Space::our_call_factory.create(row.id));
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->getId(), row.id);
    EXPECT_EQ(obj->getFamilyId(), 1);
    EXPECT_EQ(obj->getCallname(), row.name);
    INTERFACE_MODE = 1;
    std::string upper(row.name);
    for (char& c : upper) c = static_cast<char>(toupper(c));
    EXPECT_EQ(obj->getCallname(), upper);
    INTERFACE_MODE = 0;
}

TEST_P(CallClasses, HeaderAloneWithoutLocation) {
    const CallRow& row = GetParam();
    std::unique_ptr<MPO_Callobject> obj(MPO_Space::our_call_factory.create(row.id));
    EXPECT_EQ(bytesOf(*obj).size(), size_t(8 + 4 * row.savedInts + 8 * row.savedLongs));
}

TEST_P(CallClasses, RoundTripKeepsEveryByte) {
    const CallRow& row = GetParam();
    const std::string bytes = header(25, "src/app.c") + fieldBytes(row);
    std::unique_ptr<MPO_Callobject> first(MPO_Space::our_call_factory.create(row.id));
    std::istringstream in(bytes);
    first->restore(in);
    EXPECT_FALSE(first->isBad());
    EXPECT_EQ(bytesOf(*first), bytes);
    EXPECT_EQ(first->getSourceLocation().getCodeline(), 25);
    EXPECT_STREQ(first->getSourceLocation().getFileName(), "src/app.c");

    std::unique_ptr<MPO_Callobject> second(MPO_Space::our_call_factory.create(row.id));
    std::istringstream again(bytesOf(*first));
    second->restore(again);
    EXPECT_EQ(bytesOf(*second), bytes);
}

TEST_P(CallClasses, LongFileNameKeeps127Characters) {
    const CallRow& row = GetParam();
    const std::string longName(200, 'f');
    std::unique_ptr<MPO_Callobject> obj(MPO_Space::our_call_factory.create(row.id));
    obj->setSourceLocation(7, longName.c_str());
    const std::string bytes = bytesOf(*obj);
    EXPECT_EQ(bytes.size(), size_t(4 + 127 + 1 + 4 + 4 * row.savedInts + 8 * row.savedLongs));
    std::unique_ptr<MPO_Callobject> copy(MPO_Space::our_call_factory.create(row.id));
    std::istringstream in(bytes);
    copy->restore(in);
    EXPECT_EQ(std::string(copy->getSourceLocation().getFileName()), std::string(127, 'f'));
}

// The server rebuilds whatever a client sends: any prefix and any garbage
// must end the restore cleanly, never crash or read past the bytes.
TEST_P(CallClasses, TruncatedAndRandomBytesNeverCrash) {
    const CallRow& row = GetParam();
    const std::string full = header(3, "abc") + fieldBytes(row);
    for (size_t cut = 0; cut < full.size(); ++cut) {
        std::unique_ptr<MPO_Callobject> obj(MPO_Space::our_call_factory.create(row.id));
        std::istringstream in(full.substr(0, cut));
        obj->restore(in);
        EXPECT_TRUE(obj->isBad()) << "cut at " << cut;
    }
    unsigned seed = static_cast<unsigned>(row.id);
    for (int round = 0; round < 50; ++round) {
        std::string junk(static_cast<size_t>(rand_r(&seed) % 300), '\0');
        for (char& c : junk) c = static_cast<char>(rand_r(&seed));
        std::unique_ptr<MPO_Callobject> obj(MPO_Space::our_call_factory.create(row.id));
        std::istringstream in(junk);
        obj->restore(in);
        std::ostringstream echo;
        obj->debugout(echo);
        bytesOf(*obj);
    }
}

INSTANTIATE_TEST_SUITE_P(All127, CallClasses, ::testing::ValuesIn(kCalls),
                         [](const ::testing::TestParamInfo<CallRow>& info) { return std::string(info.param.name + 4); });

TEST(CallFactory, Holds127DistinctIdsAndNothingElse) {
    if (MPO_Space::our_call_factory.size() == 0) MPO_Space::initFactories();
    EXPECT_EQ(sizeof(kCalls) / sizeof(kCalls[0]), 127u);
    EXPECT_EQ(MPO_Space::our_call_factory.size(), 127u);
    std::set<int> ids;
    for (const CallRow& row : kCalls) ids.insert(row.id);
    EXPECT_EQ(ids.size(), 127u);
    for (int id : {0, 127, 209, 211, -1}) EXPECT_EQ(MPO_Space::our_call_factory.create(id), nullptr) << id;
    std::unique_ptr<MPO_Callobject> a(MPO_Space::our_call_factory.create(23)), b(MPO_Space::our_call_factory.create(23));
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->getCallname(), "MPI_Cart_map");
    std::unique_ptr<MPO_Callobject> g(MPO_Space::our_call_factory.create(55));
    EXPECT_EQ(g->getCallname(), "MPI_Graph_map");
}

TEST(CallObjectHeader, MatchesTheDocumentedBytes) {
    MPO_Barrier call;
    char file[] = "abc";
    call.setSourceLocation(42, file);
    const std::string expected("\x2A\x00\x00\x00" "abc\x00" "\x00\x00\x00\x00", 12);
    EXPECT_EQ(bytesOf(call), expected);

    call.setSourceLocation(0, file);
    EXPECT_EQ(bytesOf(call).size(), 8u);  // line 0 writes no name

    call.setSourceLocation(-1, static_cast<char*>(nullptr));
    EXPECT_EQ(bytesOf(call), std::string("\xff\xff\xff\xff\x00\x00\x00\x00\x00", 9));
}

TEST(CallObjectHeader, HvectorStrideTakesEightBytes) {
    MPO_Type_hvector call(2, 3, (int64_t(1) << 35) + 5, MPO_Datatype(MPI_INT), nullptr);
    const std::string bytes = bytesOf(call);
    ASSERT_EQ(bytes.size(), 8u + 4 + 4 + 8);
    int64_t stride = 0;
    std::memcpy(&stride, bytes.data() + 16, 8);
    EXPECT_EQ(stride, (int64_t(1) << 35) + 5);
}

TEST(CallEcho, SendShowsItsArgumentsAndFortranForm) {
    MPO_Send call(nullptr, 4, MPO_Datatype(), 1, 17, MPO_Comm(MPI_COMM_SELF));
    std::ostringstream os;
    call.debugout(os);
    EXPECT_EQ(os.str(), "MPI_Send(*buf, count = 4, datatype = non-predefined datatype, dest = 1, tag = 17, comm = MPI_COMM_SELF)\n");
    INTERFACE_MODE = 1;
    std::ostringstream fortran;
    call.debugout(fortran);
    INTERFACE_MODE = 0;
    EXPECT_EQ(fortran.str(), "MPI_SEND(*buf, count = 4, datatype = non-predefined datatype, dest = 1, tag = 17, comm = MPI_COMM_SELF, ierror)\n");
}

}  // namespace
