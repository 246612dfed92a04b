// MPI_Allreduce.
#ifndef MPO_ALLREDUCE_H
#define MPO_ALLREDUCE_H

#include "MPO_Collective.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Allreduce : public MPO_Collective {
public:
    MPO_Allreduce();
    MPO_Allreduce(const void* sendbuf, void* recvbuf, int count, MPO_Datatype datatype, MPO_Op op, MPO_Comm comm);
    ~MPO_Allreduce() override {}

    int getId() const override { return MPO_CALL_ID_ALLREDUCE; }
    std::string getCallname() const override { return callname("MPI_Allreduce"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkPrerequisites2();

protected:
    const void* sendbuf;
    void* recvbuf;
    int count;
    MPO_Datatype datatype;
    MPO_Op op;
};

}  // namespace MPO

#endif
