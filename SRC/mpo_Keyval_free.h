// MPI_Keyval_free.
#ifndef MPO_KEYVAL_FREE_H
#define MPO_KEYVAL_FREE_H

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Keyval_free : public MPO_Callobject {
public:
    MPO_Keyval_free();
    MPO_Keyval_free(int* keyval);
    ~MPO_Keyval_free() override {}

    int getId() const override { return MPO_CALL_ID_KEYVAL_FREE; }
    std::string getCallname() const override { return callname("MPI_Keyval_free"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;

protected:
    int* keyval;
};

}  // namespace MPO

#endif
