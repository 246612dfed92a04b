// Family base of the calls that commit, free or query one datatype, and of
// MPI_Address.
#ifndef MPO_TYPEHANDLERS_H
#define MPO_TYPEHANDLERS_H

#include "MPO_Callobject.h"
#include "MPO_Checks.h"
#include "MPO_Datatype.h"

namespace MPO {

class MPO_Typehandlers : public MPO_Callobject {
public:
    MPO_Typehandlers() {}
    MPO_Typehandlers(MPO_Datatype datatype) : datatype(datatype) {}
    // Runs checkDatatype; the queries do not call it, commit and free
    // judge their handle in checks of their own.
    int checkPrerequisites() override;
    // The full datatype check of the family's datatype, history "datatype".
    virtual int checkDatatype();

protected:
    // The handle behind a datatype variable, MPI_DATATYPE_NULL for a null
    // pointer (which is reported, never read).
    static MPO_Datatype heldBy(const MPI_Datatype* variable) {
        return variable ? MPO_Datatype(*variable) : MPO_Datatype();
    }
    // Whether the library owns the handle: a predefined type, the null
    // handle included.
    static bool isPredefined(const MPO_Datatype& handle);
    // The query's use of its datatype, before the real call.
    void recordUsage();

    MPO_Datatype datatype;
};

// MPI_Type_extent, MPI_Type_lb, MPI_Type_size and MPI_Type_ub: queries that
// record their datatype's use and check nothing; alike but for the real
// function and what it returns.
template <MPO_CALL_ID Id, class Result, int (*Real)(MPI_Datatype, Result*)>
class MPO_TypeQuery : public MPO_Call<MPO_Typehandlers, Id> {
public:
    MPO_TypeQuery() : MPO_Call<MPO_Typehandlers, Id>(MPO_Datatype()) {}
    MPO_TypeQuery(MPO_Datatype datatype, Result* result) : MPO_Call<MPO_Typehandlers, Id>(datatype), m_result(result) {}

    int callNativeMPI() override {
        this->recordUsage();
        return Real(this->datatype, m_result);
    }

protected:
    void fields(FieldVisitor& f) override {
        f.wire("datatype", this->datatype);
        f.label(Id == MPO_CALL_ID_TYPE_SIZE ? "*size" : Id == MPO_CALL_ID_TYPE_EXTENT ? "*extent" : "*displacement");
    }

private:
    Result* m_result = nullptr;
};

namespace datatypes {
// The reduced datatype check of the calls that pack, unpack or count the
// entries of a buffer (MPI_Pack, MPI_Pack_size, MPI_Unpack, MPI_Get_count,
// MPI_Get_elements): a pair type such as MPI_2INT is as good as any there;
// an optional type draws a warning, a Fortran type in C mode an error.
// Returns the code sent, 0 also after the null and not-valid errors.
int checkBufferDatatype(const MPO_Callobject& call, const MPO_Datatype& datatype, const checks::DetailTable& details,
                        const checks::Histories& histories);
// The texts of that check in MPI_Pack, MPI_Pack_size, MPI_Get_count and
// MPI_Get_elements (MPI_Unpack words one of them otherwise).
const checks::DetailTable& bufferDetails();
}  // namespace datatypes

}  // namespace MPO

#endif
