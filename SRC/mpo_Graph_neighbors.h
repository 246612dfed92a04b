// MPI_Graph_neighbors.
#ifndef MPO_GRAPH_NEIGHBORS_H
#define MPO_GRAPH_NEIGHBORS_H

#include "MPO_Graph.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Graph_neighbors : public MPO_Graph {
public:
    MPO_Graph_neighbors();
    MPO_Graph_neighbors(MPO_Comm comm, int rank, int maxneighbors, int* neighbors);
    ~MPO_Graph_neighbors() override {}

    int getId() const override { return MPO_CALL_ID_GRAPH_NEIGHBORS; }
    std::string getCallname() const override { return callname("MPI_Graph_neighbors"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkPrerequisites2();
    virtual int checkRank();
    virtual int checkMaxNeighbors();

protected:
    int rank;
    int maxneighbors;
    int* neighbors;
};

}  // namespace MPO

#endif
