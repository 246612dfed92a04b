/*
 * Defines the state that the checker's classes share and the few functions that work on it. The
 * registries, the channel and the factory are complete objects, while the trackers, the log and
 * the thread synchronisation start as null pointers. The group functions keep one count for each
 * registered group, and getSyncObject supplies a default object when none is set.
 */
#include "MPO_Space.h"

#include "MPO_ReturnCounters.h"

#include "Factory.h"
#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"
#include "MPO_RequestRegistry.h"
#include "MPO_ThreadSynchronisationDummy.h"
#include "mpo-messenger.h"

namespace MPO {

// Construction order at load matters only in that all of these exist before
// main; they are destroyed in reverse order at exit.
MPO_RequestRegistry MPO_Space::our_requests;
std::map<MPO_Datatype, KIND_OF_DATATYPE> MPO_Space::our_datatypes;
std::map<MPO_Datatype, std::string> MPO_Space::our_datatype_names;
std::map<MPI_Errhandler, MPO_ErrhandlerRecord> MPO_Space::our_errhandlers;
std::set<MPO_Comm> MPO_Space::our_comms;
std::map<MPO_Group, int> MPO_Space::our_groups;
std::set<MPO_Op> MPO_Space::our_ops;
std::map<MPO_Op, std::string> MPO_Space::our_op_names;
MessengerUsingMPI MPO_Space::our_channel;
MPO_ReturnCounters MPO_Space::our_returns;
Factory<int, MPO_Callobject> MPO_Space::our_call_factory;

// These are null at load, so code that calls a tracker through them must run after they are set.
MPO_ResourceGatherer<MPO_Datatype>* MPO_Space::our_datatype_traces = nullptr;
MPO_ResourceGatherer<MPO_Op>* MPO_Space::our_op_traces = nullptr;
MPO_ResourceGatherer<MPO_Comm>* MPO_Space::our_comm_traces = nullptr;
MPO_ResourceGatherer<MPO_Group>* MPO_Space::our_group_traces = nullptr;
MPO_ResourceGatherer<MPI_Errhandler>* MPO_Space::our_errhandler_traces = nullptr;
MPO_ResourceGatherer<MPI_Request>* MPO_Space::our_request_traces = nullptr;

MPO_LogFile* MPO_Space::our_log = nullptr;
MPO_IThreadSynchronisation* MPO_Space::our_thread_sync = nullptr;
int MPO_Space::buffer_attached = 0;
int MPO_Space::our_threadlevel_required = 0;
int MPO_Space::our_threadlevel_provided = 0;
MPI_Comm MPO_Space::our_mpi_comm_world = MPI_COMM_NULL;

// A value that matches none of the four levels still gives a printable text, never null.
const char* MPO_Space::getThreadLevelName(int level) {
    if (level == MPI_THREAD_SINGLE) return "MPI_THREAD_SINGLE";
    if (level == MPI_THREAD_FUNNELED) return "MPI_THREAD_FUNNELED";
    if (level == MPI_THREAD_SERIALIZED) return "MPI_THREAD_SERIALIZED";
    if (level == MPI_THREAD_MULTIPLE) return "MPI_THREAD_MULTIPLE";
    return "UNKNOWN Thread Level";
}

int MPO_Space::addGroupReference(MPI_Group group) {
    if (group == MPI_GROUP_NULL) return 0;
    // A new entry starts at 0, so the first reference returns 1. Two adds and two drops return 1,
    // 2, 1, 0, and the last drop erases the entry.
    return ++our_groups[MPO_Group(group)];
}

int MPO_Space::dropGroupReference(MPI_Group group) {
    auto it = our_groups.find(MPO_Group(group));
    if (it == our_groups.end()) return -1;
    // The count never goes below 0: MPI_GROUP_EMPTY stays registered at 0, and a further drop
    // returns 0 again.
    if (it->second > 0) --it->second;
    // Copied because the erase below makes the iterator invalid.
    const int left = it->second;
    if (left == 0 && group != MPI_GROUP_EMPTY) our_groups.erase(it);
    return left;
}

// Looks up with find, since operator[] would register the group that is only being asked about.
int MPO_Space::groupReferences(MPI_Group group) {
    auto it = our_groups.find(MPO_Group(group));
    return it == our_groups.end() ? -1 : it->second;
}

MPO_IThreadSynchronisation* MPO_Space::getSyncObject() {
    if (!our_thread_sync) our_thread_sync = new MPO_ThreadSynchronisationDummy();
    return our_thread_sync;
}

}  // namespace MPO
