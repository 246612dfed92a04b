// MPI_Keyval_create.
#ifndef MPO_KEYVAL_CREATE_H
#define MPO_KEYVAL_CREATE_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Keyval_create : public MPO_Callobject {
public:
    MPO_Keyval_create();
    MPO_Keyval_create(MPI_Copy_function* copy_fn, MPI_Delete_function* delete_fn, int* keyval, void* extra_state);
    ~MPO_Keyval_create() override {}

    int getId() const override { return MPO_CALL_ID_KEYVAL_CREATE; }
    std::string getCallname() const override { return callname("MPI_Keyval_create"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;

protected:
    MPI_Copy_function* copy_fn;
    MPI_Delete_function* delete_fn;
    int* keyval;
    void* extra_state;
};

}  // namespace MPO

#endif
