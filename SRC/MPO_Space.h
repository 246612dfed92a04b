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
template <class Key, class Base> class Factory;
class MPO_LogFile;
class MPO_IThreadSynchronisation;
template <class T> class MPO_ResourceGatherer;
class MPO_RequestRegistry;

// Use count and freed mark of an error handler.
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
    static std::set<MPO_Group> our_groups;
    static std::set<MPO_Op> our_ops;
    static std::map<MPO_Op, std::string> our_op_names;
    static MessengerUsingMPI our_channel;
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
};

}  // namespace MPO

#endif
