// MPI_Get_version.
#ifndef MPO_GET_VERSION_H
#define MPO_GET_VERSION_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Get_version : public MPO_Callobject {
public:
    MPO_Get_version();
    MPO_Get_version(int* version, int* subversion);
    ~MPO_Get_version() override {}

    int getId() const override { return MPO_CALL_ID_GET_VERSION; }
    std::string getCallname() const override { return callname("MPI_Get_version"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;

protected:
    int* version;
    int* subversion;
};

}  // namespace MPO

#endif
