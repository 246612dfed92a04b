// A datatype handle held by value.
#ifndef MPO_DATATYPE_H
#define MPO_DATATYPE_H

#include "MPO_Typeobject.h"

namespace MPO {

class MPO_Datatype : public MPO_Typeobject {
public:
    MPO_Datatype() : m_handle(MPI_DATATYPE_NULL) {}
    MPO_Datatype(MPI_Datatype handle) : m_handle(handle) {}
    ~MPO_Datatype() override {}
    operator MPI_Datatype() const { return m_handle; }
    int getId() const override { return TYPEOBJECT_ID_DATATYPE; }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;

    // Start-up names each predefined handle once, in the same order on
    // every process.
    static void addPredefined(MPI_Datatype handle);

private:
    MPI_Datatype m_handle;
};

}  // namespace MPO

#endif
