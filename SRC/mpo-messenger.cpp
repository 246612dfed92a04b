#include "mpo-messenger.h"

#include <cstring>

#include "MPO_Object.h"
#include "mpo_serial.h"

namespace MPO {

int MessengerUsingMPI::our_tag = 1;

namespace {
const int kTag = 1;
// A group too large for a slot follows its announcement with this tag.
const int kLargeTag = 2;
const int32_t kLargeGroup = -1;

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
    if (m_receiving) {
        if (!collect()) return 0;
        source = m_ready[m_readyFirst];
        return 1;
    }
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
    const int n = static_cast<int>(m_out.size());
    char* bytes = const_cast<char*>(m_out.data());
    if (m_out.size() <= kGroupSlot) {
        PMPI_Send(bytes, n, MPI_BYTE, peerOf(peer), kTag, m_comm);
        return 0;
    }
    int32_t announcement[2] = {kLargeGroup, n};
    PMPI_Send(announcement, static_cast<int>(sizeof announcement), MPI_BYTE, peerOf(peer), kTag, m_comm);
    PMPI_Send(bytes, n, MPI_BYTE, peerOf(peer), kLargeTag, m_comm);
    return 0;
}

// Every process but the server itself is a client.
void MessengerUsingMPI::startReceiving() {
    int size = 0, self = -1;
    PMPI_Comm_size(m_comm, &size);
    PMPI_Comm_rank(m_comm, &self);
    const int clients = size > 0 ? size - 1 : 0;
    m_requests.assign(static_cast<size_t>(clients), MPI_REQUEST_NULL);
    m_slots.assign(static_cast<size_t>(clients) * kGroupSlot, 0);
    m_statuses.resize(static_cast<size_t>(clients));
    m_completed.resize(static_cast<size_t>(clients));
    m_counts.assign(static_cast<size_t>(clients), 0);
    m_ready.reserve(static_cast<size_t>(clients));
    for (int i = 0; i < clients; ++i) {
        PMPI_Recv_init(&m_slots[static_cast<size_t>(i) * kGroupSlot], static_cast<int>(kGroupSlot), MPI_BYTE, i, kTag,
                       m_comm, &m_requests[static_cast<size_t>(i)]);
        PMPI_Start(&m_requests[static_cast<size_t>(i)]);
    }
    m_receiving = true;
}

bool MessengerUsingMPI::collect() {
    if (m_handedOut >= 0) {
        PMPI_Start(&m_requests[static_cast<size_t>(m_handedOut)]);
        m_handedOut = -1;
    }
    if (m_readyFirst < m_ready.size()) return true;
    m_ready.clear();
    m_readyFirst = 0;
    if (m_requests.empty()) return false;
    int done = 0;
    PMPI_Testsome(static_cast<int>(m_requests.size()), m_requests.data(), &done, m_completed.data(),
                  m_statuses.data());
    for (int k = 0; k < done && done != MPI_UNDEFINED; ++k) m_ready.push_back(m_completed[static_cast<size_t>(k)]);
    // Testsome leaves the statuses in the order of the indices it returns;
    // keep each with its client.
    for (int k = 0; k < done && done != MPI_UNDEFINED; ++k) {
        const int c = m_completed[static_cast<size_t>(k)];
        int n = 0;
        PMPI_Get_count(&m_statuses[static_cast<size_t>(k)], MPI_BYTE, &n);
        m_counts[static_cast<size_t>(c)] = n;
    }
    return !m_ready.empty();
}

int MessengerUsingMPI::receiveGroup(MPO_ChannelGroup& group) {
    if (!m_receiving) startReceiving();
    if (!collect()) return 0;
    const int c = m_ready[m_readyFirst++];
    m_handedOut = c;
    const char* bytes = &m_slots[static_cast<size_t>(c) * kGroupSlot];
    int n = m_counts[static_cast<size_t>(c)];
    group.source = c;
    group.family = -1;
    group.id = -1;
    group.bytes = nullptr;
    group.size = 0;
    group.broken = false;
    if (n >= 8 && intAt(bytes) == kLargeGroup) {
        receiveLarge(c, intAt(bytes + 4), group);
        if (group.broken) return 1;
        bytes = m_in.data();
        n = group.arrived;
    }
    size_t used = 0;
    if (n >= 4) {
        group.family = intAt(bytes);
        used = 4;
        if (familyHasId(group.family) && n >= 8) {
            group.id = intAt(bytes + 4);
            used = 8;
        }
    }
    group.bytes = bytes + used;
    group.size = static_cast<size_t>(n) - used;
    return 1;
}

// The group is received in the size it arrived in, never in the size it
// was announced with: a receive of the announced size would end the job
// through the channel's error handler for a longer group, and leave bytes
// of an earlier group in place of the missing ones of a shorter one.  A
// group of a size other than announced is broken and left out.  A size no
// large group has (negative, or small enough for a slot) is broken too, and
// nothing is waited for after it: no group was sent for it.
void MessengerUsingMPI::receiveLarge(int c, int32_t announced, MPO_ChannelGroup& group) {
    group.announced = announced;
    group.arrived = -1;
    if (announced <= static_cast<int32_t>(kGroupSlot)) {
        group.broken = true;
        return;
    }
    MPI_Status status;
    PMPI_Probe(c, kLargeTag, m_comm, &status);
    int arrived = 0;
    PMPI_Get_count(&status, MPI_BYTE, &arrived);
    if (arrived < 0) arrived = 0;
    if (m_in.size() < static_cast<size_t>(arrived) + 1) m_in.resize(static_cast<size_t>(arrived) + 1);
    PMPI_Recv(m_in.data(), arrived, MPI_BYTE, c, kLargeTag, m_comm, MPI_STATUS_IGNORE);
    group.arrived = arrived;
    group.broken = arrived != announced;
}

// No client sends anything once the server stops: the posted receives are
// taken back so that MPI can be finalized.
void MessengerUsingMPI::stopReceiving() {
    if (!m_receiving) return;
    for (MPI_Request& r : m_requests) {
        if (r == MPI_REQUEST_NULL) continue;
        PMPI_Cancel(&r);
        PMPI_Wait(&r, MPI_STATUS_IGNORE);
        PMPI_Request_free(&r);
    }
    m_receiving = false;
}

}  // namespace MPO
