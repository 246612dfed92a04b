// MPI_Sendrecv_replace.
#ifndef MPO_SENDRECV_REPLACE_H
#define MPO_SENDRECV_REPLACE_H

#include "MPO_Sendrecvs.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Sendrecv_replace : public MPO_Sendrecvs {
public:
    MPO_Sendrecv_replace();
    MPO_Sendrecv_replace(void* buf, int count, MPO_Datatype datatype, int dest, int sendtag, int source, int recvtag, MPO_Comm comm, MPI_Status* status);
    ~MPO_Sendrecv_replace() override {}

    int getId() const override { return MPO_CALL_ID_SENDRECV_REPLACE; }
    std::string getCallname() const override { return callname("MPI_Sendrecv_replace"); }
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
