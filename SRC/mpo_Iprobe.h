// MPI_Iprobe.
#ifndef MPO_IPROBE_H
#define MPO_IPROBE_H

#include "MPO_Probes.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Iprobe : public MPO_Probes {
public:
    MPO_Iprobe();
    MPO_Iprobe(int source, int tag, MPO_Comm comm, int* flag, MPI_Status* status);
    ~MPO_Iprobe() override {}

    int getId() const override { return MPO_CALL_ID_IPROBE; }
    std::string getCallname() const override { return callname("MPI_Iprobe"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    int* flag;
    MPI_Status* status;
};

}  // namespace MPO

#endif
