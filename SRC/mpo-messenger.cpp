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
    std::ostringstream stream;
    obj.save(stream);
    const std::string bytes = stream.str();
    PMPI_Send(const_cast<char*>(bytes.data()), static_cast<int>(bytes.size()), MPI_BYTE, peerOf(peer), kTag, m_comm);
    return 0;
}

int MessengerUsingMPI::receiveObject(MPO_Object& obj, int peer) {
    MPI_Status status;
    PMPI_Probe(peerOf(peer), kTag, m_comm, &status);
    int n = 0;
    PMPI_Get_count(&status, MPI_BYTE, &n);
    if (n < 0) n = 0;
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    PMPI_Recv(buffer.data(), n, MPI_BYTE, status.MPI_SOURCE, kTag, m_comm, MPI_STATUS_IGNORE);
    std::istringstream stream(std::string(buffer.data(), static_cast<size_t>(n)));
    obj.restore(stream);
    return 0;
}

}  // namespace MPO
