// MPI_Group_compare.
#ifndef MPO_GROUP_COMPARE_H
#define MPO_GROUP_COMPARE_H

#include "MPO_Grouphandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Group_compare : public MPO_Grouphandler {
public:
    MPO_Group_compare();
    MPO_Group_compare(MPO_Group group1, MPO_Group group2, int* result);
    ~MPO_Group_compare() override {}

    int getId() const override { return MPO_CALL_ID_GROUP_COMPARE; }
    std::string getCallname() const override { return callname("MPI_Group_compare"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    int* result;
};

}  // namespace MPO

#endif
