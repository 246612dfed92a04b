// Family base of the graph topology calls: to the communicator check it
// adds that the communicator carries a graph topology, and it holds the
// judgement of a new graph's size, index and edge arrays.
#ifndef MPO_GRAPH_H
#define MPO_GRAPH_H

#include "MPO_Checks.h"
#include "MPO_Communicatorhandler.h"

namespace MPO {

class MPO_Graph : public MPO_Communicatorhandler {
public:
    using MPO_Communicatorhandler::MPO_Communicatorhandler;
    // The communicator check, then the structure check.
    int checkPrerequisites() override;
    virtual int checkCommGraph();

protected:
    // A new graph of nnodes on comm (MPI_Graph_create, MPI_Graph_map): its
    // size against comm's; then index, which must be non-negative and
    // non-decreasing, and edges, read only as far as the valid part of
    // index reaches; every edge names a node of the new graph, 0 to
    // nnodes - 1.  A null index or edges that would be read is reported
    // instead.
    int checkNewGraph(int nnodes, const int* index, const int* edges);

    // Under every finding: comm, "comm_old" in MPI_Graph_create.
    checks::Histories history() const;
    // comm's usage record, before the real call.
    void recordUsage();
};

}  // namespace MPO

#endif
