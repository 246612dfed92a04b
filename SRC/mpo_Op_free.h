// MPI_Op_free: the operator must be a registered user-defined one; it leaves
// the registry after the real call.
#ifndef MPO_OP_FREE_H
#define MPO_OP_FREE_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Op_free : public MPO_Callobject {
public:
    MPO_Op_free();
    MPO_Op_free(MPI_Op* op);
    ~MPO_Op_free() override {}

    int getId() const override { return MPO_CALL_ID_OP_FREE; }
    std::string getCallname() const override { return callname("MPI_Op_free"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkOp();

protected:
    MPI_Op* op;
};

}  // namespace MPO

#endif
