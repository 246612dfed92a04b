// MPI_Type_free: judges the handle to free; a successful free of a derived
// type takes it out of the registry.
#ifndef MPO_TYPE_FREE_H
#define MPO_TYPE_FREE_H

#include "MPO_Typehandlers.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Type_free : public MPO_Typehandlers {
public:
    MPO_Type_free();
    MPO_Type_free(MPI_Datatype* datatype);
    ~MPO_Type_free() override {}

    int getId() const override { return MPO_CALL_ID_TYPE_FREE; }
    std::string getCallname() const override { return callname("MPI_Type_free"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int checkPrerequisites() override;
    int checkDatatype() override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;

protected:
    MPI_Datatype* datatype;
};

}  // namespace MPO

#endif
