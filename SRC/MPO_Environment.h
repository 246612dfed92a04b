// Family base of the start-up, initialisation-query and shutdown calls.
#ifndef MPO_ENVIRONMENT_H
#define MPO_ENVIRONMENT_H

#include "MPO_Callobject.h"

namespace MPO {

class MPO_Environment : public MPO_Callobject {
public:
    MPO_Environment() {}
};

}  // namespace MPO

#endif
