// MPI_Comm_split.
#ifndef MPO_COMM_SPLIT_H
#define MPO_COMM_SPLIT_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Comm_split : public MPO_Communicatorhandler {
public:
    MPO_Comm_split();
    MPO_Comm_split(MPO_Comm comm, int color, int key, MPI_Comm* newcomm);
    ~MPO_Comm_split() override {}

    int getId() const override { return MPO_CALL_ID_COMM_SPLIT; }
    std::string getCallname() const override { return callname("MPI_Comm_split"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkColor();

protected:
    int color;
    int key;
    MPI_Comm* newcomm;
};

}  // namespace MPO

#endif
