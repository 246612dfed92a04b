// MPI_Comm_dup.
#ifndef MPO_COMM_DUP_H
#define MPO_COMM_DUP_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Comm_dup : public MPO_Communicatorhandler {
public:
    MPO_Comm_dup();
    MPO_Comm_dup(MPO_Comm comm, MPI_Comm* newcomm);
    ~MPO_Comm_dup() override {}

    int getId() const override { return MPO_CALL_ID_COMM_DUP; }
    std::string getCallname() const override { return callname("MPI_Comm_dup"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;

protected:
    MPI_Comm* newcomm;
};

}  // namespace MPO

#endif
