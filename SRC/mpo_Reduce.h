// MPI_Reduce.
#ifndef MPO_REDUCE_H
#define MPO_REDUCE_H

#include "MPO_Collective.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Reduce : public MPO_Collective {
public:
    MPO_Reduce();
    MPO_Reduce(const void* sendbuf, void* recvbuf, int count, MPO_Datatype datatype, MPO_Op op, int root, MPO_Comm comm);
    ~MPO_Reduce() override {}

    int getId() const override { return MPO_CALL_ID_REDUCE; }
    std::string getCallname() const override { return callname("MPI_Reduce"); }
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
    int root;
};

}  // namespace MPO

#endif
