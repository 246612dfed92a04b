// A stand-in for the application world, split off as start-up does, and
// the profile flag, both restored afterwards.
#ifndef TEPLAX_TEST_APP_WORLD_H
#define TEPLAX_TEST_APP_WORLD_H

#include <gtest/gtest.h>

#include "MPO_Space.h"
#include "mpo-profile-state.h"

class AppWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_world = MPO::MPO_Space::our_mpi_comm_world;
        saved_flag = MPO_in_profile;
        PMPI_Comm_split(MPI_COMM_WORLD, 0, 0, &app);
        MPO::MPO_Space::our_mpi_comm_world = app;
    }
    void TearDown() override {
        MPO::MPO_Space::our_mpi_comm_world = saved_world;
        MPO_in_profile = saved_flag;
        PMPI_Comm_free(&app);
    }
    MPI_Comm app = MPI_COMM_NULL, saved_world = MPI_COMM_NULL;
    int saved_flag = 0;
};

#endif
