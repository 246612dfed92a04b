// MPI_Graph_create.
#ifndef MPO_GRAPH_CREATE_H
#define MPO_GRAPH_CREATE_H

#include "MPO_Graph.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Graph_create : public MPO_Graph {
public:
    MPO_Graph_create();
    MPO_Graph_create(MPO_Comm comm_old, int nnodes, const int* index, const int* edges, int reorder, MPI_Comm* comm_graph);
    ~MPO_Graph_create() override {}

    int getId() const override { return MPO_CALL_ID_GRAPH_CREATE; }
    std::string getCallname() const override { return callname("MPI_Graph_create"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int followHandles(const RealFunction& real) override;
    int checkPrerequisites() override;
    int checkComm() override;
    virtual int checkTopologyNew();
    virtual int checkEdgeArray();

protected:
    int nnodes;
    const int* index;
    const int* edges;
    int reorder;
    MPI_Comm* comm_graph;
};

}  // namespace MPO

#endif
