// A group handle held by value.
#ifndef MPO_GROUP_H
#define MPO_GROUP_H

#include "MPO_Typeobject.h"

namespace MPO {

// Copies share one handle and the destructor frees nothing, so the group's lifetime stays with the
// MPI calls.
class MPO_Group : public MPO_Typeobject {
public:
    MPO_Group() : m_handle(MPI_GROUP_NULL) {}
    // Not explicit, so that a plain MPI_Group can be passed where an MPO_Group is expected.
    MPO_Group(MPI_Group handle) : m_handle(handle) {}
    ~MPO_Group() override {}
    operator MPI_Group() const { return m_handle; }
    int getId() const override { return TYPEOBJECT_ID_GROUP; }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;

private:
    MPI_Group m_handle;
};

}  // namespace MPO

#endif
