// MPI_Recv_init.
#ifndef MPO_RECV_INIT_H
#define MPO_RECV_INIT_H

#include "MPO_Initiator.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Recv_init : public MPO_Initiator {
public:
    MPO_Recv_init();
    MPO_Recv_init(void* buf, int count, MPO_Datatype datatype, int source, int tag, MPO_Comm comm, MPI_Request* request);
    ~MPO_Recv_init() override {}

    int getId() const override { return MPO_CALL_ID_RECV_INIT; }
    std::string getCallname() const override { return callname("MPI_Recv_init"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    void* buf;
};

}  // namespace MPO

#endif
