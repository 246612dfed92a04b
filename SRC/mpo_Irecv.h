// MPI_Irecv.
#ifndef MPO_IRECV_H
#define MPO_IRECV_H

#include "MPO_Initiator.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Irecv : public MPO_Initiator {
public:
    MPO_Irecv();
    MPO_Irecv(void* buf, int count, MPO_Datatype datatype, int source, int tag, MPO_Comm comm, MPI_Request* request);
    ~MPO_Irecv() override {}

    int getId() const override { return MPO_CALL_ID_IRECV; }
    std::string getCallname() const override { return callname("MPI_Irecv"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    void* buf;
};

}  // namespace MPO

#endif
