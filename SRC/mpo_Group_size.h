// MPI_Group_size.
#ifndef MPO_GROUP_SIZE_H
#define MPO_GROUP_SIZE_H

#include "MPO_Grouphandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Group_size : public MPO_Grouphandler {
public:
    MPO_Group_size();
    MPO_Group_size(MPO_Group group, int* size);
    ~MPO_Group_size() override {}

    int getId() const override { return MPO_CALL_ID_GROUP_SIZE; }
    std::string getCallname() const override { return callname("MPI_Group_size"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    int* size;
};

}  // namespace MPO

#endif
