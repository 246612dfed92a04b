#include "mpo-messenger.h"

#include <cstring>

#include "MPO_Object.h"
#include "mpo_serial.h"

namespace MPO {

int MessengerUsingMPI::our_tag = 1;

namespace {
const int kTag = 1;

int32_t intAt(const char* bytes) {
    int32_t v = 0;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}
}  // namespace

void MessengerUsingMPI::setCommunicator(MPI_Comm c) {
    PMPI_Comm_dup(c, &m_comm);
    PMPI_Comm_size(m_comm, &m_defaultPeer);
    m_defaultPeer -= 1;
}

int MessengerUsingMPI::poll(int& source) {
    int flag = 0;
    MPI_Status status;
    PMPI_Iprobe(MPI_ANY_SOURCE, MPI_ANY_TAG, m_comm, &flag, &status);
    if (flag) {
        source = status.MPI_SOURCE;
        return 1;
    }
    return 0;
}

int MessengerUsingMPI::sendId(int id, int peer) {
    PMPI_Send(&id, 1, MPI_INT, peerOf(peer), kTag, m_comm);
    return 0;
}

int MessengerUsingMPI::receiveId(int& id, int peer) {
    PMPI_Recv(&id, 1, MPI_INT, peerOf(peer), kTag, m_comm, MPI_STATUS_IGNORE);
    return 0;
}

int MessengerUsingMPI::sendGroup(int family, int id, const MPO_Object* obj, int peer) {
    m_out.restart();
    serial::writeInt(m_out, family);
    if (familyHasId(family)) serial::writeInt(m_out, id);
    if (obj) obj->save(m_out);
    PMPI_Send(const_cast<char*>(m_out.data()), static_cast<int>(m_out.size()), MPI_BYTE, peerOf(peer), kTag, m_comm);
    return 0;
}

// The matched probe takes the message that it finds, so that no other
// receive can come between the probe and the receive.
int MessengerUsingMPI::receiveGroup(MPO_ChannelGroup& group) {
    int flag = 0;
    MPI_Message message;
    MPI_Status status;
    PMPI_Improbe(MPI_ANY_SOURCE, kTag, m_comm, &flag, &message, &status);
    if (!flag) return 0;
    int n = 0;
    PMPI_Get_count(&status, MPI_BYTE, &n);
    if (n < 0) n = 0;
    if (m_in.size() < static_cast<size_t>(n) || m_in.empty()) m_in.resize(static_cast<size_t>(n) + 1);
    PMPI_Mrecv(m_in.data(), n, MPI_BYTE, &message, MPI_STATUS_IGNORE);
    group.source = status.MPI_SOURCE;
    group.family = -1;
    group.id = -1;
    size_t used = 0;
    if (n >= 4) {
        group.family = intAt(m_in.data());
        used = 4;
        if (familyHasId(group.family) && n >= 8) {
            group.id = intAt(m_in.data() + 4);
            used = 8;
        }
    }
    group.bytes = m_in.data() + used;
    group.size = static_cast<size_t>(n) - used;
    return 1;
}

}  // namespace MPO
