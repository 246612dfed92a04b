// Family base of the derived-datatype constructors: the count and old-type
// checks, the block-length and pointer checks the constructors share, and
// the entry of a new type into the registry.
#ifndef MPO_TYPECONSTRUCTORS_H
#define MPO_TYPECONSTRUCTORS_H

#include <string>

#include "MPO_Callobject.h"
#include "MPO_Checks.h"
#include "MPO_Datatype.h"

namespace MPO {

class MPO_Typeconstructors : public MPO_Callobject {
public:
    MPO_Typeconstructors() {}
    MPO_Typeconstructors(int count, MPO_Datatype oldtype, MPI_Datatype* newtype)
        : count(count), oldtype(oldtype), newtype(newtype) {}
    // The count, then (but for MPI_Type_struct, whose element types are
    // judged on their own) the old type.
    int checkPrerequisites() override;
    virtual int checkCount(std::string name);
    // An uncommitted old type and MPI_UB/MPI_LB are what constructors may
    // build from: neither is a finding here.
    virtual int checkDatatype();
    // A new type made from the old type enters the registry.
    int followHandles(const RealFunction& real) override;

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
    // What every constructor but MPI_Type_struct does after its own checks:
    // the newtype check, the old type's use and the real call.
    int checkNewtypeAndCall(const RealFunction& real) {
        checkNewtype(newtype);
        recordOldtypeUsage();
        return followHandles(real);
    }

    int count = -1;
    MPO_Datatype oldtype;
    MPI_Datatype* newtype = nullptr;
};

// MPI_Type_vector and MPI_Type_hvector: one block length besides the
// family's checks; the stride, in elements or in bytes (then 8 bytes on the
// wire), is not judged.
template <MPO_CALL_ID Id, class Stride, int (*Real)(int, int, Stride, MPI_Datatype, MPI_Datatype*)>
class MPO_TypeVector : public MPO_Call<MPO_Typeconstructors, Id> {
public:
    MPO_TypeVector() {}
    MPO_TypeVector(int count, int blocklength, Stride stride, MPO_Datatype oldtype, MPI_Datatype* newtype)
        : MPO_Call<MPO_Typeconstructors, Id>(count, oldtype, newtype), blocklength(blocklength), stride(stride) {}

    int callNativeMPI() override {
        this->checkPrerequisites();
        checkBlocklength();
        return this->checkNewtypeAndCall(
            [&] { return Real(this->count, blocklength, stride, this->oldtype, this->newtype); });
    }
    int checkBlocklength() { return this->checkOneBlocklength(blocklength); }

protected:
    void fields(FieldVisitor& f) override {
        f.wire("count", this->count); f.wire("blocklength", blocklength); f.wire("stride", stride);
        f.wire("oldtype", this->oldtype); f.label("*newtype");
    }

    int blocklength = -1;
    // What a restore that ends early leaves, and the echo then shows.
    Stride stride = Id == MPO_CALL_ID_TYPE_VECTOR ? -1 : 0;
};

// MPI_Type_indexed and MPI_Type_hindexed: count block lengths and the
// displacements (elements or bytes) besides the family's checks.
template <MPO_CALL_ID Id, class Length, class Displacement,
          int (*Real)(int, Length*, Displacement*, MPI_Datatype, MPI_Datatype*)>
class MPO_TypeIndexed : public MPO_Call<MPO_Typeconstructors, Id> {
public:
    MPO_TypeIndexed() {}
    MPO_TypeIndexed(int count, Length* array_of_blocklengths, Displacement* array_of_displacements,
                    MPO_Datatype oldtype, MPI_Datatype* newtype)
        : MPO_Call<MPO_Typeconstructors, Id>(count, oldtype, newtype),
          array_of_blocklengths(array_of_blocklengths), array_of_displacements(array_of_displacements) {}

    int callNativeMPI() override {
        this->checkPrerequisites();
        checkBlocklengthArray();
        this->checkArray(array_of_displacements, "array_of_displacements", this->oldtypeHistories());
        return this->checkNewtypeAndCall([&] {
            return Real(this->count, array_of_blocklengths, array_of_displacements, this->oldtype, this->newtype);
        });
    }
    int checkBlocklengthArray() { return this->checkBlocklengths(array_of_blocklengths, this->oldtypeHistories()); }

protected:
    // MPI_Type_indexed's echo has two blanks before the displacements: logs
    // are read and compared byte for byte.
    void fields(FieldVisitor& f) override {
        f.wire("count", this->count); f.label("*array_of_blocklengths");
        f.label(Id == MPO_CALL_ID_TYPE_INDEXED ? " *array_of_displacements" : "*array_of_displacements");
        f.wire("oldtype", this->oldtype); f.label("*newtype");
    }

    Length* array_of_blocklengths = nullptr;
    Displacement* array_of_displacements = nullptr;
};

}  // namespace MPO

#endif
