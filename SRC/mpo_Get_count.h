// MPI_Get_count.
#ifndef MPO_GET_COUNT_H
#define MPO_GET_COUNT_H

#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Elementcounts.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Get_count : public MPO_Elementcounts {
public:
    MPO_Get_count() {}
    MPO_Get_count(const MPI_Status* status, MPO_Datatype datatype, int* count) : MPO_Elementcounts(status, datatype, count) {}
    ~MPO_Get_count() override {}

    int getId() const override { return MPO_CALL_ID_GET_COUNT; }
    std::string getCallname() const override { return callname("MPI_Get_count"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override { return checkAndCall(PMPI_Get_count); }
};

}  // namespace MPO

#endif
