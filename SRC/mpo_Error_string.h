// MPI_Error_string: the error code is judged as in MPI_Error_class.
#ifndef MPO_ERROR_STRING_H
#define MPO_ERROR_STRING_H

#include "MPO_Errhandlers.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Error_string : public MPO_Errhandlers {
public:
    MPO_Error_string();
    MPO_Error_string(int errorcode, char* string, int* resultlen);
    ~MPO_Error_string() override {}

    int getId() const override { return MPO_CALL_ID_ERROR_STRING; }
    std::string getCallname() const override { return callname("MPI_Error_string"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkErrorcode();

protected:
    int errorcode;
    char* string;
    int* resultlen;
};

}  // namespace MPO

#endif
