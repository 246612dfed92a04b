// MPI_Startall.
#ifndef MPO_STARTALL_H
#define MPO_STARTALL_H

#include "MPO_Starts.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Startall : public MPO_Starts {
public:
    MPO_Startall();
    MPO_Startall(int count, MPI_Request* array_of_requests);
    ~MPO_Startall() override {}

    int getId() const override { return MPO_CALL_ID_STARTALL; }
    std::string getCallname() const override { return callname("MPI_Startall"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
};

}  // namespace MPO

#endif
