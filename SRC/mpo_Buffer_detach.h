// MPI_Buffer_detach.
#ifndef MPO_BUFFER_DETACH_H
#define MPO_BUFFER_DETACH_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Buffer_detach : public MPO_Callobject {
public:
    MPO_Buffer_detach();
    MPO_Buffer_detach(void* buffer_addr, int* size);
    ~MPO_Buffer_detach() override {}

    int getId() const override { return MPO_CALL_ID_BUFFER_DETACH; }
    std::string getCallname() const override { return callname("MPI_Buffer_detach"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkBufferAttached();

protected:
    void* buffer_addr;
    int* size;
};

}  // namespace MPO

#endif
