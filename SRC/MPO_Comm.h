// A communicator handle; MPI_COMM_WORLD stands for the application world.
#ifndef MPO_COMM_H
#define MPO_COMM_H

#include "MPO_Typeobject.h"

namespace MPO {

class MPO_Comm : public MPO_Typeobject {
public:
    MPO_Comm() : m_handle(MPI_COMM_NULL) {}
    // Not explicit, so a raw MPI_Comm passed where an MPO_Comm is expected converts by itself and
    // goes through the world swap.
    MPO_Comm(MPI_Comm handle);
    ~MPO_Comm() override {}
    // A wrapped MPI_COMM_WORLD therefore reaches MPI functions as our_mpi_comm_world.
    operator MPI_Comm() const { return m_handle; }
    int getId() const override { return TYPEOBJECT_ID_COMM; }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;

private:
    MPI_Comm m_handle;
};

}  // namespace MPO

#endif
