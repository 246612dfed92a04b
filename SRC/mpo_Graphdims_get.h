// MPI_Graphdims_get.
#ifndef MPO_GRAPHDIMS_GET_H
#define MPO_GRAPHDIMS_GET_H

#include "MPO_Graph.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Graphdims_get : public MPO_Graph {
public:
    MPO_Graphdims_get();
    MPO_Graphdims_get(MPO_Comm comm, int* nnodes, int* nedges);
    ~MPO_Graphdims_get() override {}

    int getId() const override { return MPO_CALL_ID_GRAPHDIMS_GET; }
    std::string getCallname() const override { return callname("MPI_Graphdims_get"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;

protected:
    int* nnodes;
    int* nedges;
};

}  // namespace MPO

#endif
