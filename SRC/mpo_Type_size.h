// MPI_Type_size: a query that records its datatype's use and checks nothing.
#ifndef MPO_TYPE_SIZE_H
#define MPO_TYPE_SIZE_H

#include "MPO_Typehandlers.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Type_size : public MPO_Typehandlers {
public:
    MPO_Type_size();
    MPO_Type_size(MPO_Datatype datatype, int* size);
    ~MPO_Type_size() override {}

    int getId() const override { return MPO_CALL_ID_TYPE_SIZE; }
    std::string getCallname() const override { return callname("MPI_Type_size"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    int* size;
};

}  // namespace MPO

#endif
