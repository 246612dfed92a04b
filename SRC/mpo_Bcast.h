// MPI_Bcast.
#ifndef MPO_BCAST_H
#define MPO_BCAST_H

#include "MPO_Collective.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Bcast : public MPO_Collective {
public:
    MPO_Bcast();
    MPO_Bcast(void* buffer, int count, MPO_Datatype datatype, int root, MPO_Comm comm);
    ~MPO_Bcast() override {}

    int getId() const override { return MPO_CALL_ID_BCAST; }
    std::string getCallname() const override { return callname("MPI_Bcast"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkPrerequisites2();

protected:
    void* buffer;
    int count;
    MPO_Datatype datatype;
    int root;
};

}  // namespace MPO

#endif
