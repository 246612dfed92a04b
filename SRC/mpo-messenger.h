// The client-server channel: every group a client sends (a call, a
// finding, a marker) is one MPI message with tag 1 on a private duplicate
// of MPI_COMM_WORLD, and every reply of the server one integer; all through
// the PMPI_ entries, so that the checker never checks its own traffic.
//
// A group's bytes: the int32 family; for the call and auxiliary families
// the int32 object id; then the bytes of the object's save, if any.  A
// group of more than kGroupSlot bytes travels as an announcement (int32 -1,
// int32 its size) with tag 1 and then itself with tag 2.
//
// The server keeps one receive posted for every client, so that a group
// lands in its buffer directly: matching it against a probe first costs
// more than the rest of the server's work on a call.
#ifndef MPO_MESSENGER_H
#define MPO_MESSENGER_H

#include <vector>

#include "mpo-bytestream.h"
#include "mpo_interface.h"
#include "teplax_mpi.h"

namespace MPO {

class MPO_Object;

// One group as the server takes it off the channel; the bytes stay valid
// until the next group is taken.  A broken group (an announcement of a size
// that no group has, or a group that did not come in the size announced)
// carries no family and no bytes, only the sizes: announced, and arrived
// (-1 when nothing was read after the announcement).
struct MPO_ChannelGroup {
    int source = -1;
    int family = -1;
    int id = -1;
    const char* bytes = nullptr;
    size_t size = 0;
    bool broken = false;
    int announced = 0;
    int arrived = -1;
};

class Messenger {
public:
    virtual ~Messenger() {}
    // 1 when a message from any process is waiting (its sender in source);
    // nothing is taken.
    virtual int poll(int& source) = 0;
    // One integer: the server's release or acknowledgement.
    virtual int sendId(int id, int peer) = 0;
    virtual int receiveId(int& id, int peer) = 0;
    // One group as one message; obj may be null (a marker).
    virtual int sendGroup(int family, int id, const MPO_Object* obj, int peer) = 0;
    // A group that the server answers with one integer, and the wait for
    // that answer.
    virtual int sendGroupAndWait(int family, int id, const MPO_Object* obj, int peer) {
        sendGroup(family, id, obj, peer);
        int reply = -1;
        return receiveId(reply, peer);
    }
    // Takes the next waiting group of any process without blocking: 1 with
    // the group filled, 0 when none waits.
    virtual int receiveGroup(MPO_ChannelGroup& group) = 0;
    // Ends the server's receiving before it finalizes MPI.
    virtual void stopReceiving() {}
};

class MessengerUsingMPI : public Messenger {
public:
    MessengerUsingMPI() {}
    ~MessengerUsingMPI() override {}

    void setCommunicator(MPI_Comm c);
    int poll(int& source) override;
    int sendId(int id, int peer) override;
    int receiveId(int& id, int peer) override;
    int sendGroup(int family, int id, const MPO_Object* obj, int peer) override;
    int receiveGroup(MPO_ChannelGroup& group) override;
    void stopReceiving() override;

    static const size_t kGroupSlot = 4096;

    int getDefaultPeer() const { return m_defaultPeer; }
    MPI_Comm getCommunicator() const { return m_comm; }

    static int our_tag;

private:
    int peerOf(int peer) const { return peer == -1 ? m_defaultPeer : peer; }
    void startReceiving();
    // Frees the slot of the group handed out last and collects completed
    // receives; true when a group is ready.
    bool collect();
    // Takes the group that an announcement of client c promised.
    void receiveLarge(int c, int32_t announced, MPO_ChannelGroup& group);

    int m_defaultPeer = -2;
    MPI_Comm m_comm = MPI_COMM_NULL;
    // Kept between messages: a fresh buffer per message costs more than
    // the message.
    MPO_ByteWriter m_out;
    std::vector<char> m_in;

    // The server's posted receives, one per client, and their buffers.
    bool m_receiving = false;
    std::vector<MPI_Request> m_requests;
    std::vector<char> m_slots;
    std::vector<MPI_Status> m_statuses;
    std::vector<int> m_completed;
    std::vector<int> m_counts;  // bytes received, by client
    std::vector<int> m_ready;  // clients whose group has arrived, in order
    size_t m_readyFirst = 0;
    int m_handedOut = -1;      // the client whose slot the last group used
};

// Whether a group of this family carries an object id after the family.
inline bool familyHasId(int family) {
    return family == FAMILY_ID_CALLOBJECT || family == FAMILY_ID_AUXILIARY || family == FAMILY_ID_CALL_WAITING;
}

}  // namespace MPO

#endif
