// MPI_Graph_get.
#ifndef MPO_GRAPH_GET_H
#define MPO_GRAPH_GET_H

#include "MPO_Graph.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Graph_get : public MPO_Graph {
public:
    MPO_Graph_get();
    MPO_Graph_get(MPO_Comm comm, int maxindex, int maxedges, int* index, int* edges);
    ~MPO_Graph_get() override {}

    int getId() const override { return MPO_CALL_ID_GRAPH_GET; }
    std::string getCallname() const override { return callname("MPI_Graph_get"); }
    std::ostream& debugout(std::ostream& os) const override;
    std::ostream& save(std::ostream& os) const override;
    std::istream& restore(std::istream& is) override;
    int callNativeMPI() override;
    virtual int checkPrerequisites2();
    virtual int checkMaxIndex();
    virtual int checkMaxEdges();

protected:
    int maxindex;
    int maxedges;
    int* index;
    int* edges;
};

}  // namespace MPO

#endif
