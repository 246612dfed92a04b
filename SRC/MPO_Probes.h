// Family base of MPI_Probe and MPI_Iprobe: source, tag and communicator,
// and their checks.
#ifndef MPO_PROBES_H
#define MPO_PROBES_H

#include <sstream>
#include <string>

#include "MPO_Callobject.h"
#include "MPO_Comm.h"
#include "mpo-errcodes.h"

namespace MPO {

class MPO_Probes : public MPO_Callobject {
public:
    MPO_Probes() {}
    MPO_Probes(int source, int tag, MPO_Comm comm, MPI_Status* status)
        : source(source), tag(tag), comm(comm), status(status) {}
    int checkPrerequisites() override;
    virtual int checkRankOfSource();
    virtual int checkRankOfSourceTooBig();
    virtual int checkTag(std::string name);
    virtual int checkComm();

protected:
    // MPI_Iprobe's flag stands before the status.
    void fields(FieldVisitor& f) override;
    // The usage record of the communicator, before the real call.
    void recordUsage();

    int source = -1;
    int tag = -1;
    MPO_Comm comm;
    MPI_Status* status = nullptr;

private:
    // Under every finding: the communicator's history.
    int emit(MPO_MSG_TYPE type, TEPLAX_ERR_CODES code, std::stringstream& text);
    auto out();
};

}  // namespace MPO

#endif
