#include "mpo-messenger.h"

#include <sstream>
#include <string>
#include <vector>

#include "MPO_Object.h"

namespace MPO {

int MessengerUsingMPI::our_tag = 1;

namespace {
const int kTag = 1;
}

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

int MessengerUsingMPI::sendObject(MPO_Object& obj, int peer) {
    m_out.str(std::string());
    m_out.clear();
    obj.save(m_out);
    const std::string bytes = m_out.str();
    PMPI_Send(const_cast<char*>(bytes.data()), static_cast<int>(bytes.size()), MPI_BYTE, peerOf(peer), kTag, m_comm);
    return 0;
}

int MessengerUsingMPI::receiveObject(MPO_Object& obj, int peer) {
    MPI_Status status;
    PMPI_Probe(peerOf(peer), kTag, m_comm, &status);
    int n = 0;
    PMPI_Get_count(&status, MPI_BYTE, &n);
    if (n < 0) n = 0;
    m_buffer.resize(static_cast<size_t>(n) + 1);
    PMPI_Recv(m_buffer.data(), n, MPI_BYTE, status.MPI_SOURCE, kTag, m_comm, MPI_STATUS_IGNORE);
    m_in.str(std::string(m_buffer.data(), static_cast<size_t>(n)));
    m_in.clear();
    obj.restore(m_in);
    return 0;
}

}  // namespace MPO
