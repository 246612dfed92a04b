// The world mapping of the calls made without the debug server, and the two
// routines that keep the real world in step with the application world.
#include <gtest/gtest.h>

#include "app_world.h"
#include "mpo-world.h"

using namespace MPO;

namespace {

class World : public AppWorldTest {};

TEST_F(World, MappedUnlessSwitchedOffOrBeforeStartUp) {
    struct Case {
        int flag;
        bool started;
        MPI_Comm given, expected;
    };
    const Case cases[] = {
        {MPO_PROFILE_CHECKING, true, MPI_COMM_WORLD, app},
        {MPO_PROFILE_IN_CALL, true, MPI_COMM_WORLD, app},
        {MPO_PROFILE_SWITCHED_OFF, true, MPI_COMM_WORLD, MPI_COMM_WORLD},
        {MPO_PROFILE_CHECKING, false, MPI_COMM_WORLD, MPI_COMM_WORLD},
        {MPO_PROFILE_CHECKING, true, MPI_COMM_SELF, MPI_COMM_SELF},
        {MPO_PROFILE_IN_CALL, true, MPI_COMM_NULL, MPI_COMM_NULL},
    };
    for (const Case& c : cases) {
        MPO_in_profile = c.flag;
        MPO_Space::our_mpi_comm_world = c.started ? app : MPI_COMM_NULL;
        EXPECT_EQ(mapWorld(c.given), c.expected) << "flag " << c.flag << ", started " << c.started;
    }
    EXPECT_EQ(mapWorld(42), 42);
    MPI_Comm* pointer = &app;
    EXPECT_EQ(mapWorld(pointer), pointer);
}

// The application world lacks the library's attributes; every communicator
// answers them from the real world.
TEST_F(World, PredefinedAttributesComeFromTheRealWorld) {
    int* direct = nullptr;
    int flag = 1;
    PMPI_Comm_get_attr(app, MPI_TAG_UB, &direct, &flag);
    EXPECT_EQ(flag, 0);
    const MPI_Comm named[] = {MPI_COMM_WORLD, app, MPI_COMM_SELF};
    for (MPI_Comm comm : named) {
        int* bound = nullptr;
        flag = 0;
        EXPECT_EQ(getAttribute(PMPI_Comm_get_attr, comm, MPI_TAG_UB, &bound, &flag), MPI_SUCCESS);
        ASSERT_EQ(flag, 1);
        EXPECT_GE(*bound, 32767);
    }
    // A key of the application's own is asked of the communicator named.
    int key = MPI_KEYVAL_INVALID, value = 7;
    PMPI_Comm_create_keyval(MPI_COMM_NULL_COPY_FN, MPI_COMM_NULL_DELETE_FN, &key, nullptr);
    PMPI_Comm_set_attr(app, key, &value);
    int* got = nullptr;
    getAttribute(PMPI_Attr_get, MPI_COMM_WORLD, key, &got, &flag);
    ASSERT_EQ(flag, 1);
    EXPECT_EQ(got, &value);
    getAttribute(PMPI_Attr_get, MPI_COMM_SELF, key, &got, &flag);
    EXPECT_EQ(flag, 0);
    PMPI_Comm_delete_attr(app, key);
    PMPI_Comm_free_keyval(&key);
}

TEST_F(World, ErrhandlerOfTheWorldReachesBothWorlds) {
    MPI_Comm other;
    PMPI_Comm_dup(MPI_COMM_SELF, &other);
    auto handlerOf = [](MPI_Comm comm) {
        MPI_Errhandler h = MPI_ERRHANDLER_NULL;
        PMPI_Comm_get_errhandler(comm, &h);
        return h;
    };
    const MPI_Errhandler before = handlerOf(MPI_COMM_WORLD);
    PMPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_ARE_FATAL);
    EXPECT_EQ(setErrhandler(PMPI_Comm_set_errhandler, other, MPI_ERRORS_RETURN), MPI_SUCCESS);
    EXPECT_EQ(handlerOf(MPI_COMM_WORLD), MPI_ERRORS_ARE_FATAL);

    EXPECT_EQ(setErrhandler(PMPI_Errhandler_set, MPI_COMM_WORLD, MPI_ERRORS_RETURN), MPI_SUCCESS);
    EXPECT_EQ(handlerOf(app), MPI_ERRORS_RETURN);
    EXPECT_EQ(handlerOf(MPI_COMM_WORLD), MPI_ERRORS_RETURN);
    setErrhandler(PMPI_Comm_set_errhandler, app, MPI_ERRORS_ARE_FATAL);
    EXPECT_EQ(handlerOf(MPI_COMM_WORLD), MPI_ERRORS_ARE_FATAL);

    // Switched off, MPI_COMM_WORLD is the real world alone.
    MPO_in_profile = MPO_PROFILE_SWITCHED_OFF;
    setErrhandler(PMPI_Comm_set_errhandler, MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    EXPECT_EQ(handlerOf(app), MPI_ERRORS_ARE_FATAL);
    EXPECT_EQ(handlerOf(MPI_COMM_WORLD), MPI_ERRORS_RETURN);
    PMPI_Comm_set_errhandler(MPI_COMM_WORLD, before);
    PMPI_Comm_free(&other);
}

}  // namespace
