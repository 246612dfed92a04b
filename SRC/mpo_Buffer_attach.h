// MPI_Buffer_attach.
#ifndef MPO_BUFFER_ATTACH_H
#define MPO_BUFFER_ATTACH_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Buffer_attach : public MPO_Callobject {
public:
    MPO_Buffer_attach();
    MPO_Buffer_attach(void* buffer, int size);
    ~MPO_Buffer_attach() override {}

    int getId() const override { return MPO_CALL_ID_BUFFER_ATTACH; }
    std::string getCallname() const override { return callname("MPI_Buffer_attach"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkBufferAttached();

protected:
    void* buffer;
    int size;
};

}  // namespace MPO

#endif
