// MPI_Intercomm_merge.
#ifndef MPO_INTERCOMM_MERGE_H
#define MPO_INTERCOMM_MERGE_H

#include "MPO_Intercommunicators.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Intercomm_merge : public MPO_Intercommunicators {
public:
    MPO_Intercomm_merge();
    MPO_Intercomm_merge(MPO_Comm intercomm, int high, MPI_Comm* newintracomm);
    ~MPO_Intercomm_merge() override {}

    int getId() const override { return MPO_CALL_ID_INTERCOMM_MERGE; }
    std::string getCallname() const override { return callname("MPI_Intercomm_merge"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;

protected:
    int high;
    MPI_Comm* newintracomm;
};

}  // namespace MPO

#endif
