// MPI_Attr_get.
#ifndef MPO_ATTR_GET_H
#define MPO_ATTR_GET_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Attr_get : public MPO_Callobject {
public:
    MPO_Attr_get();
    MPO_Attr_get(MPO_Comm comm, int keyval, void* attribute_val, int* flag);
    ~MPO_Attr_get() override {}

    int getId() const override { return MPO_CALL_ID_ATTR_GET; }
    std::string getCallname() const override { return callname("MPI_Attr_get"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkComm();

protected:
    MPO_Comm comm;
    int keyval;
    void* attribute_val;
    int* flag;
};

}  // namespace MPO

#endif
