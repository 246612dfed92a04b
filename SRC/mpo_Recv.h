// MPI_Recv.
#ifndef MPO_RECV_H
#define MPO_RECV_H

#include "MPO_Blocking.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Recv : public MPO_Blocking {
public:
    MPO_Recv();
    MPO_Recv(void* buf, int count, MPO_Datatype datatype, int source, int tag, MPO_Comm comm, MPI_Status* status);
    ~MPO_Recv() override {}

    int getId() const override { return MPO_CALL_ID_RECV; }
    std::string getCallname() const override { return callname("MPI_Recv"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    void* buf;
    MPI_Status* status;
};

}  // namespace MPO

#endif
