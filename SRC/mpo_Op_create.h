// MPI_Op_create: not checked; a created operator enters the registry.
#ifndef MPO_OP_CREATE_H
#define MPO_OP_CREATE_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Op_create : public MPO_Callobject {
public:
    MPO_Op_create();
    MPO_Op_create(MPI_User_function* function, int commute, MPI_Op* op);
    ~MPO_Op_create() override {}

    int getId() const override { return MPO_CALL_ID_OP_CREATE; }
    std::string getCallname() const override { return callname("MPI_Op_create"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int insertOp();

protected:
    MPI_User_function* function;
    int commute;
    MPI_Op* op;
};

}  // namespace MPO

#endif
