// MPI_Start.
#ifndef MPO_START_H
#define MPO_START_H

#include "MPO_Starts.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Start : public MPO_Starts {
public:
    MPO_Start();
    MPO_Start(MPI_Request* request);
    ~MPO_Start() override {}

    int getId() const override { return MPO_CALL_ID_START; }
    std::string getCallname() const override { return callname("MPI_Start"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
};

}  // namespace MPO

#endif
