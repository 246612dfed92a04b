// MPI_Cancel.
#ifndef MPO_CANCEL_H
#define MPO_CANCEL_H

#include "MPO_Completion.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Cancel : public MPO_Completion {
public:
    MPO_Cancel();
    MPO_Cancel(MPI_Request* request);
    ~MPO_Cancel() override {}

    int getId() const override { return MPO_CALL_ID_CANCEL; }
    std::string getCallname() const override { return callname("MPI_Cancel"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
};

}  // namespace MPO

#endif
