// MPI_Comm_group.
#ifndef MPO_COMM_GROUP_H
#define MPO_COMM_GROUP_H

#include "MPO_Groupconstructor.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Comm_group : public MPO_Groupconstructor {
public:
    MPO_Comm_group();
    MPO_Comm_group(MPO_Comm comm, MPI_Group* group);
    ~MPO_Comm_group() override {}

    int getId() const override { return MPO_CALL_ID_COMM_GROUP; }
    std::string getCallname() const override { return callname("MPI_Comm_group"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int checkPrerequisites() override;
    virtual int checkComm();

protected:
    MPO_Comm comm;
};

}  // namespace MPO

#endif
