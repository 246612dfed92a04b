// MPI_Comm_create.
#ifndef MPO_COMM_CREATE_H
#define MPO_COMM_CREATE_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Comm_create : public MPO_Communicatorhandler {
public:
    MPO_Comm_create();
    MPO_Comm_create(MPO_Comm comm, MPO_Group group, MPI_Comm* newcomm);
    ~MPO_Comm_create() override {}

    int getId() const override { return MPO_CALL_ID_COMM_CREATE; }
    std::string getCallname() const override { return callname("MPI_Comm_create"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkGroup();

protected:
    MPO_Group group;
    MPI_Comm* newcomm;
};

}  // namespace MPO

#endif
