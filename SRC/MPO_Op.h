// A op handle held by value.
#ifndef MPO_OP_H
#define MPO_OP_H

#include "MPO_Typeobject.h"

namespace MPO {

class MPO_Op : public MPO_Typeobject {
public:
    MPO_Op() : m_handle(MPI_OP_NULL) {}
    MPO_Op(MPI_Op handle) : m_handle(handle) {}
    ~MPO_Op() override {}
    operator MPI_Op() const { return m_handle; }
    int getId() const override { return TYPEOBJECT_ID_OP; }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;

    // Start-up names each predefined handle once, in the same order on
    // every process.
    static void addPredefined(MPI_Op handle);

private:
    MPI_Op m_handle;
};

}  // namespace MPO

#endif
