// Handle value types: the world mapping, ordering, identity on the wire, names.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>

#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

using namespace MPO;

namespace {

// Collects what debugout writes, so the tests compare whole texts. Taking the base MPO_Object by
// reference lets one helper serve communicators, groups, datatypes and operators; the words come
// from the type of the object passed in.
std::string echo(const MPO_Object& o) {
    std::ostringstream os;
    o.debugout(os);
    return os.str();
}

TEST(Handles, WorldBecomesTheApplicationWorld) {
    // The application world is a static shared by all tests of the program, so its old value is
    // kept here and put back at the end.
    MPI_Comm saved = MPO_Space::our_mpi_comm_world;
    // The mapping applies even while the application world is null: MPI_COMM_WORLD then turns into
    // MPI_COMM_NULL, and the echo names the mapped value, not the one passed in.
    MPO_Space::our_mpi_comm_world = MPI_COMM_NULL;
    EXPECT_EQ(static_cast<MPI_Comm>(MPO_Comm(MPI_COMM_WORLD)), MPI_COMM_NULL);
    EXPECT_EQ(echo(MPO_Comm(MPI_COMM_WORLD)), "MPI_COMM_NULL");

    MPI_Comm dup;
    // A duplicate is a handle different from both MPI_COMM_SELF and MPI_COMM_WORLD, so the next
    // check passes only if the mapping really took place.
    PMPI_Comm_dup(MPI_COMM_SELF, &dup);
    MPO_Space::our_mpi_comm_world = dup;
    EXPECT_EQ(static_cast<MPI_Comm>(MPO_Comm(MPI_COMM_WORLD)), dup);
    EXPECT_EQ(echo(MPO_Comm(MPI_COMM_WORLD)), "MPI_COMM_WORLD");
    EXPECT_EQ(static_cast<MPI_Comm>(MPO_Comm(MPI_COMM_SELF)), MPI_COMM_SELF);
    // The static is restored before the duplicate is freed, so it never holds a freed
    // communicator.
    MPO_Space::our_mpi_comm_world = saved;
    PMPI_Comm_free(&dup);
}

TEST(Handles, EchoTexts) {
    EXPECT_EQ(echo(MPO_Comm()), "MPI_COMM_NULL");
    EXPECT_EQ(echo(MPO_Comm(MPI_COMM_SELF)), "MPI_COMM_SELF");
    MPI_Comm dup;
    PMPI_Comm_dup(MPI_COMM_SELF, &dup);
    // The duplicate has the same member as MPI_COMM_SELF but is another handle. Names go by the
    // handle, not by the processes behind it.
    EXPECT_EQ(echo(MPO_Comm(dup)), "self-defined communicator");
    PMPI_Comm_free(&dup);
    EXPECT_EQ(echo(MPO_Group()), "MPI_GROUP_NULL");
    EXPECT_EQ(echo(MPO_Group(MPI_GROUP_EMPTY)), "MPI_GROUP_EMPTY");
    // The same two handles are echoed before and after they get a table entry: without one the
    // text is the generic one, with one it is the entry. This needs tables that hold neither
    // handle at the start, which is why the tests clear them at their end.
    EXPECT_EQ(echo(MPO_Datatype(MPI_INT)), "non-predefined datatype");
    EXPECT_EQ(echo(MPO_Op(MPI_SUM)), "non-predefined operator");
    MPO_Space::our_datatype_names[MPO_Datatype(MPI_INT)] = "MPI_INT";
    MPO_Space::our_op_names[MPO_Op(MPI_SUM)] = "MPI_SUM";
    EXPECT_EQ(echo(MPO_Datatype(MPI_INT)), "MPI_INT");
    EXPECT_EQ(echo(MPO_Op(MPI_SUM)), "MPI_SUM");
    MPO_Space::our_datatype_names.clear();
    MPO_Space::our_op_names.clear();
}

// What crosses the channel in a handle's place: 4 bytes that let the
// server, where the handle itself means nothing, print the client's name.
template <class Handle>
std::string serverEcho(const Handle& sent, int32_t* identity) {
    std::ostringstream os;
    sent.save(os);
    const std::string bytes = os.str();
    EXPECT_EQ(bytes.size(), 4u);
    // EXPECT_EQ lets the function go on after a mismatch, so the size is tested again: memcpy must
    // not read beyond a shorter string. In that case identity keeps its former value.
    if (bytes.size() == 4) std::memcpy(identity, bytes.data(), 4);
    // The receiver starts as the default handle, so a name other than the null one can only come
    // from the bytes.
    Handle received;
    std::istringstream is(bytes);
    received.restore(is);
    // The stream is still good only if restore asked for no more than the bytes that save wrote.
    EXPECT_TRUE(static_cast<bool>(is));
    return echo(received);
}

TEST(Handles, IdentityOnTheWireKeepsTheName) {
    MPI_Comm dup, appWorld;
    PMPI_Comm_dup(MPI_COMM_SELF, &dup);
    PMPI_Comm_dup(MPI_COMM_SELF, &appWorld);
    const MPI_Comm savedWorld = MPO_Space::our_mpi_comm_world;
    // Both communicators are duplicates of MPI_COMM_SELF, yet only this one is the application
    // world. The rows can therefore tell "MPI_COMM_WORLD" from "self-defined communicator" by the
    // handle alone.
    MPO_Space::our_mpi_comm_world = appWorld;
    MPI_Datatype derived;
    PMPI_Type_contiguous(2, MPI_INT, &derived);
    MPI_Op user;
    PMPI_Op_create([](void*, void*, int*, MPI_Datatype*) {}, 1, &user);
    // MPI_INT and MPI_SUM get a name and are added as predefined before anything is sent. The
    // derived type and the user operator get neither, hence their generic texts.
    MPO_Space::our_datatype_names[MPO_Datatype(MPI_INT)] = "MPI_INT";
    MPO_Space::our_op_names[MPO_Op(MPI_SUM)] = "MPI_SUM";
    MPO_Datatype::addPredefined(MPI_INT);
    MPO_Op::addPredefined(MPI_SUM);

    struct Row {
        std::string echo;
        int32_t identity;
        std::string expected;
    };
    int32_t id = -9;
    const std::string world = serverEcho(MPO_Comm(MPI_COMM_WORLD), &id);
    // The elements of a braced list are evaluated from left to right, so within a row serverEcho
    // writes id before the second member copies it. Swapping the two members of Row would pair
    // each echo with the identity of the row before.
    const Row rows[] = {
        {world, id, "MPI_COMM_WORLD"},
        {serverEcho(MPO_Comm(MPI_COMM_SELF), &id), id, "MPI_COMM_SELF"},
        {serverEcho(MPO_Comm(dup), &id), id, "self-defined communicator"},
        {serverEcho(MPO_Comm(), &id), id, "MPI_COMM_NULL"},
        {serverEcho(MPO_Group(MPI_GROUP_EMPTY), &id), id, "MPI_GROUP_EMPTY"},
        {serverEcho(MPO_Group(), &id), id, "MPI_GROUP_NULL"},
        {serverEcho(MPO_Datatype(MPI_INT), &id), id, "MPI_INT"},
        {serverEcho(MPO_Datatype(derived), &id), id, "non-predefined datatype"},
        {serverEcho(MPO_Op(MPI_SUM), &id), id, "MPI_SUM"},
        {serverEcho(MPO_Op(user), &id), id, "non-predefined operator"},
    };
    for (const Row& r : rows) EXPECT_EQ(r.echo, r.expected) << "identity " << r.identity;
    // A derived handle is not the null one on the server either.
    EXPECT_NE(rows[7].identity, -9);
    // Index 7 is the derived datatype, the eighth row; a row put in before it shifts the index.
    // Its identity on the wire is -1.
    EXPECT_EQ(rows[7].identity, -1);

    MPO_Space::our_datatype_names.clear();
    MPO_Space::our_op_names.clear();
    MPO_Space::our_mpi_comm_world = savedWorld;
    PMPI_Comm_free(&dup);
    PMPI_Comm_free(&appWorld);
    PMPI_Type_free(&derived);
    PMPI_Op_free(&user);
}

TEST(Handles, OrderByHandle) {
    // std::set treats two elements as one when neither is less than the other, so the two wrappers
    // of MPI_INT collapse and three entries leave 2. The name tables keyed by handle need the same
    // property.
    std::set<MPO_Datatype> types{MPO_Datatype(MPI_INT), MPO_Datatype(MPI_INT), MPO_Datatype(MPI_DOUBLE)};
    EXPECT_EQ(types.size(), 2u);
    EXPECT_TRUE(MPO_Op(MPI_SUM) == MPO_Op(MPI_SUM));
    EXPECT_EQ(MPO_Comm().getId(), 1);
    EXPECT_EQ(MPO_Group().getId(), 2);
    EXPECT_EQ(MPO_Datatype().getId(), 3);
    EXPECT_EQ(MPO_Op().getId(), 4);
    EXPECT_EQ(MPO_Op().getFamilyId(), 2);
}

}  // namespace
