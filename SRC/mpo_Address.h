// MPI_Address: passed on to the library, neither checked nor recorded.
#ifndef MPO_ADDRESS_H
#define MPO_ADDRESS_H

#include "MPO_Typehandlers.h"

namespace MPO {

class MPO_Address : public MPO_Call<MPO_Typehandlers, MPO_CALL_ID_ADDRESS> {
public:
    MPO_Address() : MPO_Call(MPO_Datatype()), location(nullptr), address(nullptr) {}
    MPO_Address(void* location, MPI_Aint* address) : MPO_Call(MPO_Datatype()), location(location), address(address) {}

    int callNativeMPI() override;

protected:
    void fields(FieldVisitor& f) override { f.label("*location"); f.label("*address"); }

    void* location;
    MPI_Aint* address;
};

}  // namespace MPO

#endif
