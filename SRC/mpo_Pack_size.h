// MPI_Pack_size: its count, communicator and datatype are judged; the size
// it returns is not.
#ifndef MPO_PACK_SIZE_H
#define MPO_PACK_SIZE_H

#include "MPO_Callobject.h"
#include "MPO_Checks.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Pack_size : public MPO_Callobject {
public:
    MPO_Pack_size();
    MPO_Pack_size(int incount, MPO_Datatype datatype, MPO_Comm comm, int* size);
    ~MPO_Pack_size() override {}

    int getId() const override { return MPO_CALL_ID_PACK_SIZE; }
    std::string getCallname() const override { return callname("MPI_Pack_size"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkCountIn(std::string name);
    virtual int checkComm();
    virtual int checkDatatype();

protected:
    checks::Histories histories() const {
        return {checks::commHistory(comm, "comm"), checks::datatypeHistory(datatype, "datatype")};
    }

    int incount;
    MPO_Datatype datatype;
    MPO_Comm comm;
    int* size;
};

}  // namespace MPO

#endif
