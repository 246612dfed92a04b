// MPI_Address: passed on to the library, neither checked nor recorded.
#ifndef MPO_ADDRESS_H
#define MPO_ADDRESS_H

#include "MPO_Typehandlers.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Address : public MPO_Typehandlers {
public:
    MPO_Address();
    MPO_Address(void* location, MPI_Aint* address);
    ~MPO_Address() override {}

    int getId() const override { return MPO_CALL_ID_ADDRESS; }
    std::string getCallname() const override { return callname("MPI_Address"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    void* location;
    MPI_Aint* address;
};

}  // namespace MPO

#endif
