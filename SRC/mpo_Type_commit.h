// MPI_Type_commit: judges whether the handle may be committed and makes an
// uncommitted derived type usable for communication.
#ifndef MPO_TYPE_COMMIT_H
#define MPO_TYPE_COMMIT_H

#include "MPO_Typehandlers.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Type_commit : public MPO_Typehandlers {
public:
    MPO_Type_commit();
    MPO_Type_commit(MPI_Datatype* datatype);
    ~MPO_Type_commit() override {}

    int getId() const override { return MPO_CALL_ID_TYPE_COMMIT; }
    std::string getCallname() const override { return callname("MPI_Type_commit"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    virtual int checkDatatypeCommitted();

protected:
    MPI_Datatype* datatype;
};

}  // namespace MPO

#endif
