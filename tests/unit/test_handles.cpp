// Handle value types: the world mapping, ordering, empty wire form, names.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

using namespace MPO;

namespace {

std::string echo(const MPO_Object& o) {
    std::ostringstream os;
    o.debugout(os);
    return os.str();
}

TEST(Handles, WorldBecomesTheApplicationWorld) {
    MPI_Comm saved = MPO_Space::our_mpi_comm_world;
    MPO_Space::our_mpi_comm_world = MPI_COMM_NULL;
    EXPECT_EQ(static_cast<MPI_Comm>(MPO_Comm(MPI_COMM_WORLD)), MPI_COMM_NULL);
    EXPECT_EQ(echo(MPO_Comm(MPI_COMM_WORLD)), "MPI_COMM_NULL");

    MPI_Comm dup;
    PMPI_Comm_dup(MPI_COMM_SELF, &dup);
    MPO_Space::our_mpi_comm_world = dup;
    EXPECT_EQ(static_cast<MPI_Comm>(MPO_Comm(MPI_COMM_WORLD)), dup);
    EXPECT_EQ(echo(MPO_Comm(MPI_COMM_WORLD)), "MPI_COMM_WORLD");
    EXPECT_EQ(static_cast<MPI_Comm>(MPO_Comm(MPI_COMM_SELF)), MPI_COMM_SELF);
    MPO_Space::our_mpi_comm_world = saved;
    PMPI_Comm_free(&dup);
}

TEST(Handles, EchoTexts) {
    EXPECT_EQ(echo(MPO_Comm()), "MPI_COMM_NULL");
    EXPECT_EQ(echo(MPO_Comm(MPI_COMM_SELF)), "MPI_COMM_SELF");
    MPI_Comm dup;
    PMPI_Comm_dup(MPI_COMM_SELF, &dup);
    EXPECT_EQ(echo(MPO_Comm(dup)), "self-defined communicator");
    PMPI_Comm_free(&dup);
    EXPECT_EQ(echo(MPO_Group()), "MPI_GROUP_NULL");
    EXPECT_EQ(echo(MPO_Group(MPI_GROUP_EMPTY)), "MPI_GROUP_EMPTY");
    EXPECT_EQ(echo(MPO_Datatype(MPI_INT)), "non-predefined datatype");
    EXPECT_EQ(echo(MPO_Op(MPI_SUM)), "non-predefined operator");
    MPO_Space::our_datatype_names[MPO_Datatype(MPI_INT)] = "MPI_INT";
    MPO_Space::our_op_names[MPO_Op(MPI_SUM)] = "MPI_SUM";
    EXPECT_EQ(echo(MPO_Datatype(MPI_INT)), "MPI_INT");
    EXPECT_EQ(echo(MPO_Op(MPI_SUM)), "MPI_SUM");
    MPO_Space::our_datatype_names.clear();
    MPO_Space::our_op_names.clear();
}

TEST(Handles, SaveNothingAndOrderByHandle) {
    std::ostringstream os;
    MPO_Comm(MPI_COMM_SELF).save(os);
    MPO_Datatype(MPI_INT).save(os);
    MPO_Group(MPI_GROUP_EMPTY).save(os);
    MPO_Op(MPI_MAX).save(os);
    EXPECT_TRUE(os.str().empty());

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
