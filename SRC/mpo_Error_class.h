// MPI_Error_class: the error code is judged against the codes the library
// uses now.
#ifndef MPO_ERROR_CLASS_H
#define MPO_ERROR_CLASS_H

#include "MPO_Errhandlers.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Error_class : public MPO_Errhandlers {
public:
    MPO_Error_class();
    MPO_Error_class(int errorcode, int* errorclass);
    ~MPO_Error_class() override {}

    int getId() const override { return MPO_CALL_ID_ERROR_CLASS; }
    std::string getCallname() const override { return callname("MPI_Error_class"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkErrorcode();

protected:
    int errorcode;
    int* errorclass;
};

}  // namespace MPO

#endif
