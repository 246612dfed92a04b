// MPI_Graph_neighbors_count.
#ifndef MPO_GRAPH_NEIGHBORS_COUNT_H
#define MPO_GRAPH_NEIGHBORS_COUNT_H

#include "MPO_Graph.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Graph_neighbors_count : public MPO_Graph {
public:
    MPO_Graph_neighbors_count();
    MPO_Graph_neighbors_count(MPO_Comm comm, int rank, int* nneighbors);
    ~MPO_Graph_neighbors_count() override {}

    int getId() const override { return MPO_CALL_ID_GRAPH_NEIGHBORS_COUNT; }
    std::string getCallname() const override { return callname("MPI_Graph_neighbors_count"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkRank();

protected:
    int rank;
    int* nneighbors;
};

}  // namespace MPO

#endif
