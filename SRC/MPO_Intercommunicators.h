// Family base of the intercommunicator calls: to the communicator check it
// adds that the library reports the communicator as an intercommunicator.
#ifndef MPO_INTERCOMMUNICATORS_H
#define MPO_INTERCOMMUNICATORS_H

#include <string>

#include "MPO_Communicatorhandler.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Group.h"
#include "MPO_Op.h"

namespace MPO {

class MPO_Intercommunicators : public MPO_Communicatorhandler {
public:
    MPO_Intercommunicators() {}
    MPO_Intercommunicators(MPO_Comm comm) : MPO_Communicatorhandler(comm) {}
    ~MPO_Intercommunicators() override {}
    int getFamilyId() const override { return FAMILY_ID_CALLOBJECT; }
    // The communicator check, then the intercommunicator test.
    int checkPrerequisites() override;
    virtual int checkCommIntercomm();
};

}  // namespace MPO

#endif
