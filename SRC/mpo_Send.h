// MPI_Send.
#ifndef MPO_SEND_H
#define MPO_SEND_H

#include "MPO_Blocking.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Send : public MPO_Blocking {
public:
    MPO_Send();
    MPO_Send(const void* buf, int count, MPO_Datatype datatype, int dest, int tag, MPO_Comm comm);
    ~MPO_Send() override {}

    int getId() const override { return MPO_CALL_ID_SEND; }
    std::string getCallname() const override { return callname("MPI_Send"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    const void* buf;
};

}  // namespace MPO

#endif
