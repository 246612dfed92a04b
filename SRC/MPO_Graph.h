// Family base of the graph topology calls: to the communicator check it
// adds that the communicator carries a graph topology, and it holds the
// judgement of a new graph's index and edge arrays.
#ifndef MPO_GRAPH_H
#define MPO_GRAPH_H

#include <string>

#include "MPO_Checks.h"
#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Graph : public MPO_Communicatorhandler {
public:
    MPO_Graph() {}
    MPO_Graph(MPO_Comm comm) : MPO_Communicatorhandler(comm) {}
    ~MPO_Graph() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    // The communicator check, then the structure check.
    int checkPrerequisites() override;
    virtual int checkCommGraph();

protected:
    // The size of a new graph of nnodes on comm.
    int checkNewGraphSize(int nnodes, const checks::Histories& histories);
    // The index and edges of a new graph of nnodes: index must be
    // non-negative and non-decreasing, and edges are read only as far as
    // the valid part of index reaches; every edge names a node of the new
    // graph, 0 to nnodes - 1.  A null index or edges that would be read is
    // reported instead.
    int checkNewGraphEdges(int nnodes, const int* index, const int* edges, const checks::Histories& histories);
};

}  // namespace MPO

#endif
