// MPI_Comm_free.
#ifndef MPO_COMM_FREE_H
#define MPO_COMM_FREE_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Comm_free : public MPO_Communicatorhandler {
public:
    MPO_Comm_free();
    MPO_Comm_free(MPI_Comm* comm);
    ~MPO_Comm_free() override {}

    int getId() const override { return MPO_CALL_ID_COMM_FREE; }
    std::string getCallname() const override { return callname("MPI_Comm_free"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    MPI_Comm* comm;
};

}  // namespace MPO

#endif
