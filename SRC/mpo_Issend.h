// MPI_Issend.
#ifndef MPO_ISSEND_H
#define MPO_ISSEND_H

#include "MPO_Initiator.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Issend : public MPO_Initiator {
public:
    MPO_Issend();
    MPO_Issend(const void* buf, int count, MPO_Datatype datatype, int dest, int tag, MPO_Comm comm, MPI_Request* request);
    ~MPO_Issend() override {}

    int getId() const override { return MPO_CALL_ID_ISSEND; }
    std::string getCallname() const override { return callname("MPI_Issend"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    const void* buf;
};

}  // namespace MPO

#endif
