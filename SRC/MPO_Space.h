// Root of the checker's classes; its static members are the whole
// process-wide state: registries, trackers, channel, factory, log sink,
// thread synchronisation, the application world and the thread levels.
#ifndef MPO_SPACE_H
#define MPO_SPACE_H

#include "teplax_mpi.h"

#include <map>
#include <set>
#include <string>

#include "mpo_interface.h"

namespace MPO {

// The members' types include MPO_Space.h themselves, so they are only
// declared here; whoever touches a member includes its type's header.
class MPO_Callobject;
class MPO_Comm;
class MPO_Datatype;
class MPO_Group;
class MPO_Op;
class MessengerUsingMPI;
class MPO_ReturnCounters;
template <class Key, class Base> class Factory;
class MPO_LogFile;
class MPO_IThreadSynchronisation;
template <class T> class MPO_ResourceGatherer;
class MPO_RequestRegistry;

// The references to an error handler, counted as the library counts them
// (MPO_Errhandlers), and whether MPI_Errhandler_free has named it.
struct MPO_ErrhandlerRecord {
    int use_count = 0;
    int freed = 0;
};

class MPO_Space {
public:
    virtual ~MPO_Space() {}

    // Keyed by the request handle's value (MPO_RequestRegistry.h).
    static MPO_RequestRegistry our_requests;
    static std::map<MPO_Datatype, KIND_OF_DATATYPE> our_datatypes;
    static std::map<MPO_Datatype, std::string> our_datatype_names;
    static std::map<MPI_Errhandler, MPO_ErrhandlerRecord> our_errhandlers;
    static std::set<MPO_Comm> our_comms;
    // The groups the application holds, each with the number of references
    // it holds: this MPI hands out one handle for every MPI_Comm_group of a
    // communicator (and of its duplicates), so freeing one reference must
    // not forget the others.  MPI_GROUP_EMPTY stays registered, also at 0.
    static std::map<MPO_Group, int> our_groups;
    static std::set<MPO_Op> our_ops;
    static std::map<MPO_Op, std::string> our_op_names;
    static MessengerUsingMPI our_channel;
    // Where a client on the server's node counts the returns of its calls
    // that may block.
    static MPO_ReturnCounters our_returns;
    static Factory<int, MPO_Callobject> our_call_factory;

    static MPO_ResourceGatherer<MPO_Datatype>* our_datatype_traces;
    static MPO_ResourceGatherer<MPO_Op>* our_op_traces;
    static MPO_ResourceGatherer<MPO_Comm>* our_comm_traces;
    static MPO_ResourceGatherer<MPO_Group>* our_group_traces;
    static MPO_ResourceGatherer<MPI_Errhandler>* our_errhandler_traces;
    static MPO_ResourceGatherer<MPI_Request>* our_request_traces;

    static MPO_LogFile* our_log;
    static MPO_IThreadSynchronisation* our_thread_sync;
    static int buffer_attached;
    static int our_threadlevel_required;
    static int our_threadlevel_provided;
    static MPI_Comm our_mpi_comm_world;

    static const char* getThreadLevelName(int level);
    static int getProvidedThreadLevel() { return our_threadlevel_provided; }
    static MPO_LogFile* getLogFile() { return our_log; }
    static MPO_IThreadSynchronisation* getSyncObject();
    static void initFactories();

    // The group registry's references.  addGroupReference counts one more
    // (registering the group; MPI_GROUP_NULL never) and returns the count;
    // dropGroupReference counts one less and returns what is left, erasing
    // the group at 0 (MPI_GROUP_EMPTY excepted), or -1 for a group the
    // registry does not hold; groupReferences returns the count, or -1.
    static int addGroupReference(MPI_Group group);
    static int dropGroupReference(MPI_Group group);
    static int groupReferences(MPI_Group group);
    static bool groupKnown(MPI_Group group) { return groupReferences(group) >= 0; }
};

}  // namespace MPO

#endif
