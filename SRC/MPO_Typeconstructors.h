// Family base of the derived-datatype constructors: the count and old-type
// checks, the block-length and pointer checks the constructors share, and
// the entry of a new type into the registry.
#ifndef MPO_TYPECONSTRUCTORS_H
#define MPO_TYPECONSTRUCTORS_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Checks.h"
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
    // The count, then (but for MPI_Type_struct, whose element types are
    // judged on their own) the old type.
    int checkPrerequisites() override;
    virtual int checkCount(std::string name);
    // An uncommitted old type and MPI_UB/MPI_LB are what constructors may
    // build from: neither is a finding here.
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

    // The history every finding on the old type carries.
    checks::Histories oldtypeHistories() const { return {checks::datatypeHistory(oldtype, "oldtype")}; }

    // One block length (vector, hvector).
    int checkOneBlocklength(int blocklength);
    // count block lengths, one finding per bad entry (indexed, hindexed,
    // struct); a null array with a positive count is reported, not read.
    int checkBlocklengths(const int* blocklengths, const checks::Histories& histories);
    // An array of count entries, null with a positive count.
    int checkArray(const void* array, const char* name, const checks::Histories& histories);
    // The variable that receives the new type.
    int checkNewtype(const MPI_Datatype* newtype);
    // The old type's use, before the real call.
    void recordOldtypeUsage();

protected:
    int count;
    MPO_Datatype oldtype;
    int callid;
};

}  // namespace MPO

#endif
