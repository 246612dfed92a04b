// MPI_Unpack: its input size, count, communicator and datatype are judged;
// its findings list the datatype before the communicator.
#ifndef MPO_UNPACK_H
#define MPO_UNPACK_H

#include "MPO_Callobject.h"
#include "MPO_Checks.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Unpack : public MPO_Callobject {
public:
    MPO_Unpack();
    MPO_Unpack(const void* inbuf, int insize, int* position, void* outbuf, int outcount, MPO_Datatype datatype, MPO_Comm comm);
    ~MPO_Unpack() override {}

    int getId() const override { return MPO_CALL_ID_UNPACK; }
    std::string getCallname() const override { return callname("MPI_Unpack"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkSizeIn(std::string name);
    virtual int checkCountOut(std::string name);
    virtual int checkComm();
    virtual int checkDatatype();

protected:
    checks::Histories histories() const {
        return {checks::datatypeHistory(datatype, "datatype"), checks::commHistory(comm, "comm")};
    }

    const void* inbuf;
    int insize;
    int* position;
    void* outbuf;
    int outcount;
    MPO_Datatype datatype;
    MPO_Comm comm;
};

}  // namespace MPO

#endif
