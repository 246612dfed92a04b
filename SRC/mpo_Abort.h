// MPI_Abort: judges the communicator and, before the real abort, waits
// until the server has written every finding.
#ifndef MPO_ABORT_H
#define MPO_ABORT_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Abort : public MPO_Callobject {
public:
    MPO_Abort();
    MPO_Abort(MPO_Comm comm, int errorcode);
    ~MPO_Abort() override {}

    int getId() const override { return MPO_CALL_ID_ABORT; }
    std::string getCallname() const override { return callname("MPI_Abort"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkComm();
    virtual int checkCommWorld();

protected:
    MPO_Comm comm;
    int errorcode;
};

}  // namespace MPO

#endif
