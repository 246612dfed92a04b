// MPI_Rsend_init.
#ifndef MPO_RSEND_INIT_H
#define MPO_RSEND_INIT_H

#include "MPO_Initiator.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Rsend_init : public MPO_Initiator {
public:
    MPO_Rsend_init();
    MPO_Rsend_init(const void* buf, int count, MPO_Datatype datatype, int dest, int tag, MPO_Comm comm, MPI_Request* request);
    ~MPO_Rsend_init() override {}

    int getId() const override { return MPO_CALL_ID_RSEND_INIT; }
    std::string getCallname() const override { return callname("MPI_Rsend_init"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    const void* buf;
};

}  // namespace MPO

#endif
