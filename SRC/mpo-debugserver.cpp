#include "mpo-debugserver.h"

#include <cstdlib>

#include "mpo-messenger.h"

namespace MPO {

DebugServer::DebugServer(Messenger& channel) : m_channel(channel) { setErrorMessages(); }

void DebugServer::runMainLoop() {
    PMPI_Finalize();
    std::exit(0);
}

}  // namespace MPO
