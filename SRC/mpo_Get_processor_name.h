// MPI_Get_processor_name.
#ifndef MPO_GET_PROCESSOR_NAME_H
#define MPO_GET_PROCESSOR_NAME_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Get_processor_name : public MPO_Callobject {
public:
    MPO_Get_processor_name();
    MPO_Get_processor_name(char* name, int* resultlen);
    ~MPO_Get_processor_name() override {}

    int getId() const override { return MPO_CALL_ID_GET_PROCESSOR_NAME; }
    std::string getCallname() const override { return callname("MPI_Get_processor_name"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;

protected:
    char* name;
    int* resultlen;
};

}  // namespace MPO

#endif
