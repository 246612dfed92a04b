// Family base of the graph topology calls.
#ifndef MPO_GRAPH_H
#define MPO_GRAPH_H

#include <string>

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
    int checkPrerequisites() override;
    virtual int checkCommGraph();
};

}  // namespace MPO

#endif
