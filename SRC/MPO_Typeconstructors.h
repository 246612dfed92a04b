// Family base of the derived-datatype constructors.
#ifndef MPO_TYPECONSTRUCTORS_H
#define MPO_TYPECONSTRUCTORS_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Typeconstructors : public MPO_Callobject {
public:
    MPO_Typeconstructors();
    MPO_Typeconstructors(int count, MPO_Datatype oldtype, int callid);
    ~MPO_Typeconstructors() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    int checkPrerequisites() override;
    virtual int checkCount(std::string name);
    virtual int checkDatatype();

    // A datatype that a call made enters the registry as kind, with its
    // creation at where and what it was made from; MPI_DATATYPE_NULL enters
    // nothing.  Shared with the constructors that pass through.
    static void enterCreated(const MPI_Datatype* newtype, KIND_OF_DATATYPE kind, const MPO_Datatype* from,
                             int fromCount, const MPO_SourceLocation& where);

protected:
    // A datatype that a constructor made enters the registry uncommitted,
    // with its creation and what it was made from.
    void registerCreated(int result, const MPI_Datatype* newtype, const MPO_Datatype* from, int fromCount);

protected:
    int count;
    MPO_Datatype oldtype;
    int callid;
};

}  // namespace MPO

#endif
