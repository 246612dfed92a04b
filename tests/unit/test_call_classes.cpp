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

// A table written by hand gives the id, name and saved fields of every call, and the tests hold
// each class to it. The field letters yield both the expected length and a made-up byte string,
// which is restored into an object from the factory, saved again and compared. The parameterised
// tests run once per row, and the tests after them check the factory's set of ids, exact header
// bytes and the printed form. The factory and INTERFACE_MODE are global: the factory must be
// filled before use, and the mode is put back to 0 after each change.
struct CallRow {
    int id;
    const char* name;
    // The fields after the header, in order: i a 4-byte integer, l an 8-byte
    // one; C, D, O, G the 4-byte identity of a communicator, datatype,
    // operator or group.
    const char* wire;
};

// The saved fields of each call, written out here by hand so that a class
// that saves too much, too little or out of order is caught.
const CallRow kCalls[] = {
    {2, "MPI_Abort", "Ci"}, {3, "MPI_Address", ""}, {4, "MPI_Allgather", "iDiDC"}, {5, "MPI_Allgatherv", "iDDC"},
    {6, "MPI_Allreduce", "iDOC"}, {7, "MPI_Alltoall", "iDiDC"}, {8, "MPI_Alltoallv", "DDC"},
    {9, "MPI_Attr_delete", "Ci"}, {10, "MPI_Attr_get", "Ci"}, {11, "MPI_Attr_put", "Ci"}, {12, "MPI_Barrier", "C"},
    {13, "MPI_Bcast", "iDiC"}, {14, "MPI_Bsend", "iDiiC"}, {15, "MPI_Bsend_init", "iDiiC"},
    {16, "MPI_Buffer_attach", "i"}, {17, "MPI_Buffer_detach", ""}, {18, "MPI_Cancel", ""},
    {19, "MPI_Cart_coords", "Cii"}, {20, "MPI_Cart_create", "Cii"}, {21, "MPI_Cartdim_get", "C"},
    {22, "MPI_Cart_get", "Ci"}, {23, "MPI_Cart_map", "Ci"}, {24, "MPI_Cart_rank", "C"}, {25, "MPI_Cart_shift", "Cii"},
    {26, "MPI_Cart_sub", "C"}, {27, "MPI_Comm_compare", "CC"}, {28, "MPI_Comm_create", "CG"},
    {29, "MPI_Comm_dup", "C"}, {30, "MPI_Comm_free", ""}, {31, "MPI_Comm_group", "C"}, {32, "MPI_Comm_rank", "C"},
    {33, "MPI_Comm_remote_group", "C"}, {34, "MPI_Comm_remote_size", "C"}, {35, "MPI_Comm_size", "C"},
    {36, "MPI_Comm_split", "Cii"}, {37, "MPI_Comm_test_inter", "C"}, {38, "MPI_Dims_create", "ii"},
    {39, "MPI_Errhandler_create", ""}, {40, "MPI_Errhandler_free", ""}, {41, "MPI_Errhandler_get", "C"},
    {42, "MPI_Errhandler_set", "C"}, {43, "MPI_Error_class", "i"}, {44, "MPI_Error_string", "i"},
    {45, "MPI_Finalize", ""}, {46, "MPI_Gather", "iDiDiC"}, {47, "MPI_Gatherv", "iDDiC"}, {48, "MPI_Get_count", "D"},
    {49, "MPI_Get_elements", "D"}, {50, "MPI_Get_processor_name", ""}, {51, "MPI_Get_version", ""},
    {52, "MPI_Graph_create", "Cii"}, {53, "MPI_Graphdims_get", "C"}, {54, "MPI_Graph_get", "Cii"},
    {55, "MPI_Graph_map", "Ci"}, {56, "MPI_Graph_neighbors_count", "Ci"}, {57, "MPI_Graph_neighbors", "Cii"},
    {58, "MPI_Group_compare", "GG"}, {59, "MPI_Group_difference", "GG"}, {60, "MPI_Group_excl", "Gi"},
    {61, "MPI_Group_free", ""}, {62, "MPI_Group_incl", "Gi"}, {63, "MPI_Group_intersection", "GG"},
    {64, "MPI_Group_range_excl", "Gi"}, {65, "MPI_Group_range_incl", "Gi"}, {66, "MPI_Group_rank", "G"},
    {67, "MPI_Group_size", "G"}, {68, "MPI_Group_translate_ranks", "GiG"}, {69, "MPI_Group_union", "GG"},
    {70, "MPI_Ibsend", "iDiiC"}, {1, "MPI_Init", ""}, {71, "MPI_Initialized", ""},
    {72, "MPI_Intercomm_create", "CiCii"}, {73, "MPI_Intercomm_merge", "Ci"}, {74, "MPI_Iprobe", "iiC"},
    {75, "MPI_Irecv", "iDiiC"}, {76, "MPI_Irsend", "iDiiC"}, {77, "MPI_Isend", "iDiiC"}, {78, "MPI_Issend", "iDiiC"},
    {79, "MPI_Keyval_create", ""}, {80, "MPI_Keyval_free", ""}, {81, "MPI_Op_create", "i"}, {82, "MPI_Op_free", ""},
    {83, "MPI_Pack", "iDiC"}, {84, "MPI_Pack_size", "iDC"}, {85, "MPI_Probe", "iiC"}, {86, "MPI_Recv", "iDiiC"},
    {87, "MPI_Recv_init", "iDiiC"}, {88, "MPI_Reduce", "iDOiC"}, {89, "MPI_Reduce_scatter", "DOC"},
    {90, "MPI_Request_free", ""}, {91, "MPI_Rsend", "iDiiC"}, {92, "MPI_Rsend_init", "iDiiC"},
    {93, "MPI_Scan", "iDOC"}, {94, "MPI_Scatter", "iDiDiC"}, {95, "MPI_Scatterv", "DiDiC"}, {96, "MPI_Send", "iDiiC"},
    {97, "MPI_Send_init", "iDiiC"}, {98, "MPI_Sendrecv", "iDiiiDiiC"}, {99, "MPI_Sendrecv_replace", "iDiiiiC"},
    {100, "MPI_Ssend", "iDiiC"}, {101, "MPI_Ssend_init", "iDiiC"}, {102, "MPI_Startall", "i"}, {103, "MPI_Start", ""},
    {104, "MPI_Testall", "i"}, {105, "MPI_Testany", "i"}, {106, "MPI_Test_cancelled", ""}, {107, "MPI_Test", ""},
    {108, "MPI_Testsome", "i"}, {109, "MPI_Topo_test", "C"}, {110, "MPI_Type_commit", ""},
    {111, "MPI_Type_contiguous", "iD"}, {112, "MPI_Type_extent", "D"}, {113, "MPI_Type_free", ""},
    {114, "MPI_Type_hindexed", "iD"}, {115, "MPI_Type_hvector", "iilD"}, {116, "MPI_Type_indexed", "iD"},
    {117, "MPI_Type_lb", "D"}, {118, "MPI_Type_size", "D"}, {119, "MPI_Type_struct", "i"}, {120, "MPI_Type_ub", "D"},
    {121, "MPI_Type_vector", "iiiD"}, {122, "MPI_Unpack", "iiDC"}, {123, "MPI_Waitall", "i"},
    {124, "MPI_Waitany", "i"}, {125, "MPI_Wait", ""}, {126, "MPI_Waitsome", "i"}, {210, "MPI_Init_thread", "i"},
};

// GoogleTest finds this function by its argument type and prints the call's name in failure
// messages instead of the raw bytes of the row.
void PrintTo(const CallRow& row, std::ostream* os) { *os << row.name; }

// The result may contain zero bytes, so compare it as a std::string and not as a C string.
std::string bytesOf(const MPO_Object& obj) {
    std::ostringstream os;
    obj.save(os);
    return os.str();
}

// For "iilD" this gives 4 + 4 + 8 + 4 = 20 bytes; an empty field list gives 0.
size_t wireSize(const CallRow& row) {
    size_t n = 0;
    for (const char* c = row.wire; *c; ++c) n += *c == 'l' ? 8 : 4;
    return n;
}

// Distinct, recognisable values for every plain field, and an identity
// that survives a round trip for every handle (MPI_COMM_SELF, a derived
// datatype or operator, MPI_GROUP_EMPTY): restore a made-up byte string into
// one object and check that a second round trip keeps it.
std::string fieldBytes(const CallRow& row) {
    std::string bytes;
    int i = 0;
    for (const char* c = row.wire; *c; ++c, ++i) {
        if (*c == 'l') {
            // The value lies above 32 bits, so a class that narrows the field loses its high part
            // and fails the comparison.
            int64_t v = (int64_t(1) << 40) + row.id + i;
            // The bytes are copied as they lie in memory, so the expected string has the byte
            // order of the machine.
            bytes.append(reinterpret_cast<const char*>(&v), 8);
            continue;
        }
        // Id and position both enter the number, so swapped fields are noticed. MPI_Send, id 96
        // with "iDiiC", gets 96001, -1, 96003, 96004 and 2, the handles being overridden below.
        int32_t v = 1000 * row.id + i + 1;
        if (*c == 'C') v = 2;
        if (*c == 'D' || *c == 'O') v = -1;
        if (*c == 'G') v = 1;
        bytes.append(reinterpret_cast<const char*>(&v), 4);
    }
    return bytes;
}

std::string header(int line, const std::string& file) {
    std::string bytes(reinterpret_cast<const char*>(&line), 4);
    if (line != 0) {
        // At most 127 characters of the name are saved, the terminator not included.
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
        // The factory may already have been filled by another test of this program, so it is
        // filled only when empty.
        if (MPO_Space::our_call_factory.size() == 0) MPO_Space::initFactories();
    }
};

TEST_P(CallClasses, FactoryMakesTheClassOfEachId) {
    const CallRow& row = GetParam();
    // The test owns the object that the factory returns, and the smart pointer deletes it.
    std::unique_ptr<MPO_Callobject> obj(MPO_Space::our_call_factory.create(row.id));
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->getId(), row.id);
    EXPECT_EQ(obj->getFamilyId(), 1);
    EXPECT_EQ(obj->getCallname(), row.name);
    // In this mode the same object must give its name in capitals, so the name has to be worked
    // out at each request and not fixed at creation.
    INTERFACE_MODE = 1;
    std::string upper(row.name);
    for (char& c : upper) c = static_cast<char>(toupper(c));
    EXPECT_EQ(obj->getCallname(), upper);
    // Later tests expect names in mixed case, so the global must not keep the value 1.
    INTERFACE_MODE = 0;
}

TEST_P(CallClasses, HeaderAloneWithoutLocation) {
    const CallRow& row = GetParam();
    std::unique_ptr<MPO_Callobject> obj(MPO_Space::our_call_factory.create(row.id));
    EXPECT_EQ(bytesOf(*obj).size(), 8 + wireSize(row));
}

TEST_P(CallClasses, RoundTripKeepsEveryByte) {
    const CallRow& row = GetParam();
    const std::string bytes = header(25, "src/app.c") + fieldBytes(row);
    std::unique_ptr<MPO_Callobject> first(MPO_Space::our_call_factory.create(row.id));
    std::istringstream in(bytes);
    first->restore(in);
    EXPECT_FALSE(first->isBad());
    // The reference is the string built from the table, so an error that restore and save share,
    // such as a field both leave out, still shows.
    EXPECT_EQ(bytesOf(*first), bytes);
    EXPECT_EQ(first->getSourceLocation().getCodeline(), 25);
    EXPECT_STREQ(first->getSourceLocation().getFileName(), "src/app.c");

    // A fresh object has to take everything from the bytes; it cannot profit from state left in
    // the first.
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
    // Line, shortened name, zero byte and thread make 136 bytes before the fields, so MPI_Send
    // needs 156.
    EXPECT_EQ(bytes.size(), 4 + 127 + 1 + 4 + wireSize(row));
    std::unique_ptr<MPO_Callobject> copy(MPO_Space::our_call_factory.create(row.id));
    std::istringstream in(bytes);
    copy->restore(in);
    // Restoring must stop at the zero byte behind character 127, with the fields that follow kept
    // out of the name.
    EXPECT_EQ(std::string(copy->getSourceLocation().getFileName()), std::string(127, 'f'));
}

// The server rebuilds whatever a client sends: any prefix and any garbage
// must end the restore cleanly, never crash or read past the bytes.
TEST_P(CallClasses, TruncatedAndRandomBytesNeverCrash) {
    const CallRow& row = GetParam();
    const std::string full = header(3, "abc") + fieldBytes(row);
    // Every proper prefix is tried, from no bytes to one short of the whole, so cuts fall inside
    // the line, the name, the thread and each field. Even a call without fields has a header that
    // can be cut.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        std::unique_ptr<MPO_Callobject> obj(MPO_Space::our_call_factory.create(row.id));
        std::istringstream in(full.substr(0, cut));
        obj->restore(in);
        EXPECT_TRUE(obj->isBad()) << "cut at " << cut;
    }
    // Seeding with the id makes the random bytes repeatable for each class, so a failure can be
    // reproduced.
    unsigned seed = static_cast<unsigned>(row.id);
    for (int round = 0; round < 50; ++round) {
        // Lengths run from 0 to 299 bytes.
        std::string junk(static_cast<size_t>(rand_r(&seed) % 300), '\0');
        for (char& c : junk) c = static_cast<char>(rand_r(&seed));
        std::unique_ptr<MPO_Callobject> obj(MPO_Space::our_call_factory.create(row.id));
        std::istringstream in(junk);
        obj->restore(in);
        std::ostringstream echo;
        // Random bytes may happen to form a valid call, so isBad is not checked here. The object
        // only has to survive being printed and saved, whatever restore made of it.
        obj->debugout(echo);
        bytesOf(*obj);
    }
}

// The test name is the call name without its first four characters, "MPI_", so MPI_Send appears as
// Send. GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All127, CallClasses, ::testing::ValuesIn(kCalls),
                         [](const ::testing::TestParamInfo<CallRow>& info) { return std::string(info.param.name + 4); });

TEST(CallFactory, Holds127DistinctIdsAndNothingElse) {
    if (MPO_Space::our_call_factory.size() == 0) MPO_Space::initFactories();
    EXPECT_EQ(sizeof(kCalls) / sizeof(kCalls[0]), 127u);
    EXPECT_EQ(MPO_Space::our_call_factory.size(), 127u);
    std::set<int> ids;
    for (const CallRow& row : kCalls) ids.insert(row.id);
    // A set drops repeats, so 127 entries mean that no id occurs twice. With the equal size of the
    // factory, and each row's id created in the tests above, no room is left for another id.
    EXPECT_EQ(ids.size(), 127u);
    // The ids in use are 1 to 126 and 210, so these are the neighbours just outside both ranges
    // and a negative one. An unknown id gives a null pointer.
    for (int id : {0, 127, 209, 211, -1}) EXPECT_EQ(MPO_Space::our_call_factory.create(id), nullptr) << id;
    std::unique_ptr<MPO_Callobject> a(MPO_Space::our_call_factory.create(23)), b(MPO_Space::our_call_factory.create(23));
    // Two requests for one id must give separate objects, since each smart pointer deletes its
    // own.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->getCallname(), "MPI_Cart_map");
    std::unique_ptr<MPO_Callobject> g(MPO_Space::our_call_factory.create(55));
    EXPECT_EQ(g->getCallname(), "MPI_Graph_map");
}

TEST(CallObjectHeader, MatchesTheDocumentedBytes) {
    MPO_Barrier call;
    char file[] = "abc";
    call.setSourceLocation(42, file);
    // Header, then the communicator's identity (a default one: null, 0).
    const std::string expected("\x2A\x00\x00\x00" "abc\x00" "\x00\x00\x00\x00" "\x00\x00\x00\x00", 16);
    // Sixteen bytes: the line, "abc" with its zero byte, the thread and the communicator, 4 each.
    // The length is passed to the string explicitly because the literal contains zero bytes, and
    // it is split so that "abc" is not read as more hexadecimal digits.
    EXPECT_EQ(bytesOf(call), expected);

    call.setSourceLocation(0, file);
    EXPECT_EQ(bytesOf(call).size(), 12u);  // line 0 writes no name

    call.setSourceLocation(-1, static_cast<char*>(nullptr));
    EXPECT_EQ(bytesOf(call), std::string("\xff\xff\xff\xff\x00\x00\x00\x00\x00" "\x00\x00\x00\x00", 13));
}

TEST(CallObjectHeader, HvectorStrideTakesEightBytes) {
    // The stride, 2^35 + 5, would shrink to 5 if it passed through 32 bits on the way.
    MPO_Type_hvector call(2, 3, (int64_t(1) << 35) + 5, MPO_Datatype(MPI_INT), nullptr);
    const std::string bytes = bytesOf(call);
    ASSERT_EQ(bytes.size(), 8u + 4 + 4 + 8 + 4);
    int64_t stride = 0;
    // The stride starts at byte 16, behind the 8-byte header and two 4-byte integers. It is copied
    // out because the string's bytes need not be aligned for a 64-bit read.
    std::memcpy(&stride, bytes.data() + 16, 8);
    EXPECT_EQ(stride, (int64_t(1) << 35) + 5);
}

TEST(CallEcho, SendShowsItsArgumentsAndFortranForm) {
    // The default datatype stands for one that has no predefined name, while the communicator is
    // expected to be printed by name.
    MPO_Send call(nullptr, 4, MPO_Datatype(), 1, 17, MPO_Comm(MPI_COMM_SELF));
    std::ostringstream os;
    call.debugout(os);
    EXPECT_EQ(os.str(), "MPI_Send(*buf, count = 4, datatype = non-predefined datatype, dest = 1, tag = 17, comm = MPI_COMM_SELF)\n");
    INTERFACE_MODE = 1;
    std::ostringstream fortran;
    call.debugout(fortran);
    INTERFACE_MODE = 0;
    // The Fortran form differs in two places: the call name is in capitals and ierror is added as
    // the last argument.
    EXPECT_EQ(fortran.str(), "MPI_SEND(*buf, count = 4, datatype = non-predefined datatype, dest = 1, tag = 17, comm = MPI_COMM_SELF, ierror)\n");
}

}  // namespace
