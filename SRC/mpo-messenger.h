// The client-server channel: integers and serialised objects as MPI messages
// with tag 1 on a private duplicate of MPI_COMM_WORLD, through the PMPI_
// entries so that the checker never checks its own traffic.
#ifndef MPO_MESSENGER_H
#define MPO_MESSENGER_H

#include <sstream>
#include <string>
#include <vector>

#include "teplax_mpi.h"

namespace MPO {

class MPO_Object;

class Messenger {
public:
    virtual ~Messenger() {}
    // 1 when a message from any process is waiting (its sender in source).
    virtual int poll(int& source) = 0;
    virtual int sendId(int id, int peer) = 0;
    virtual int receiveId(int& id, int peer) = 0;
    virtual int sendObject(MPO_Object& obj, int peer) = 0;
    virtual int receiveObject(MPO_Object& obj, int peer) = 0;
};

class MessengerUsingMPI : public Messenger {
public:
    MessengerUsingMPI() {}
    ~MessengerUsingMPI() override {}

    void setCommunicator(MPI_Comm c);
    int poll(int& source) override;
    int sendId(int id, int peer) override;
    int receiveId(int& id, int peer) override;
    int sendObject(MPO_Object& obj, int peer) override;
    int receiveObject(MPO_Object& obj, int peer) override;

    // Whether setCommunicator has run: before it the channel cannot carry
    // anything.
    bool isConnected() const { return m_comm != MPI_COMM_NULL; }
    int getDefaultPeer() const { return m_defaultPeer; }

    static int our_tag;

private:
    int peerOf(int peer) const { return peer == -1 ? m_defaultPeer : peer; }

    int m_defaultPeer = -2;
    MPI_Comm m_comm = MPI_COMM_NULL;
    // Kept between messages: building a stream costs more than using one.
    std::ostringstream m_out;
    std::istringstream m_in;
    std::vector<char> m_buffer;
};

}  // namespace MPO

#endif
