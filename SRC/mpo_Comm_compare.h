// MPI_Comm_compare.
#ifndef MPO_COMM_COMPARE_H
#define MPO_COMM_COMPARE_H

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Comm_compare : public MPO_Communicatorhandler {
public:
    MPO_Comm_compare();
    MPO_Comm_compare(MPO_Comm comm1, MPO_Comm comm2, int* result);
    ~MPO_Comm_compare() override {}

    int getId() const override { return MPO_CALL_ID_COMM_COMPARE; }
    std::string getCallname() const override { return callname("MPI_Comm_compare"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkCommSecond();

protected:
    MPO_Comm comm2;
    int* result;
};

}  // namespace MPO

#endif
