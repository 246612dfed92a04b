#include "mpo_Allgather.h"

namespace MPO {

int MPO_Allgather::callNativeMPI() {
    return checkThenCall(PMPI_Allgather, sendbuf, sendcount, sendtype, recvbuf, recvcount, recvtype, comm);
}

}  // namespace MPO
