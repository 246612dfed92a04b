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

private:
    MPI_Op m_handle;
};

}  // namespace MPO

#endif
