// MPI_Graph_map.
#ifndef MPO_GRAPH_MAP_H
#define MPO_GRAPH_MAP_H

#include "MPO_Graph.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Graph_map : public MPO_Graph {
public:
    MPO_Graph_map();
    MPO_Graph_map(MPO_Comm comm, int nnodes, const int* index, const int* edges, int* newrank);
    ~MPO_Graph_map() override {}

    int getId() const override { return MPO_CALL_ID_GRAPH_MAP; }
    std::string getCallname() const override { return callname("MPI_Graph_map"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    int checkPrerequisites() override;
    virtual int checkPrerequisites2();
    virtual int checkTopologyNew();
    virtual int checkEdgeArray();

protected:
    int nnodes;
    const int* index;
    const int* edges;
    int* newrank;
};

}  // namespace MPO

#endif
