// MPI_Pack: its count, output size, communicator and datatype are judged.
#ifndef MPO_PACK_H
#define MPO_PACK_H

#include "MPO_Callobject.h"
#include "MPO_Checks.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Pack : public MPO_Callobject {
public:
    MPO_Pack();
    MPO_Pack(const void* inbuf, int incount, MPO_Datatype datatype, void* outbuf, int outsize, int* position, MPO_Comm comm);
    ~MPO_Pack() override {}

    int getId() const override { return MPO_CALL_ID_PACK; }
    std::string getCallname() const override { return callname("MPI_Pack"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkCountIn(std::string name);
    virtual int checkSizeOut(std::string name);
    virtual int checkComm();
    virtual int checkDatatype();

protected:
    checks::Histories histories() const {
        return {checks::commHistory(comm, "comm"), checks::datatypeHistory(datatype, "datatype")};
    }

    const void* inbuf;
    int incount;
    MPO_Datatype datatype;
    void* outbuf;
    int outsize;
    int* position;
    MPO_Comm comm;
};

}  // namespace MPO

#endif
