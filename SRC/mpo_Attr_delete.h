// MPI_Attr_delete.
#ifndef MPO_ATTR_DELETE_H
#define MPO_ATTR_DELETE_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Attr_delete : public MPO_Callobject {
public:
    MPO_Attr_delete();
    MPO_Attr_delete(MPO_Comm comm, int keyval);
    ~MPO_Attr_delete() override {}

    int getId() const override { return MPO_CALL_ID_ATTR_DELETE; }
    std::string getCallname() const override { return callname("MPI_Attr_delete"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkComm();

protected:
    MPO_Comm comm;
    int keyval;
};

}  // namespace MPO

#endif
