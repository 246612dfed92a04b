// MPI_Comm_size.
#ifndef MPO_COMM_SIZE_H
#define MPO_COMM_SIZE_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Comm_size : public MPO_Communicatorhandler {
public:
    MPO_Comm_size();
    MPO_Comm_size(MPO_Comm comm, int* size);
    ~MPO_Comm_size() override {}

    int getId() const override { return MPO_CALL_ID_COMM_SIZE; }
    std::string getCallname() const override { return callname("MPI_Comm_size"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    int* size;
};

}  // namespace MPO

#endif
