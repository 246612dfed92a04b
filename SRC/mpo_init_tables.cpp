// The registries of predefined handles that start-up fills on every process.
#include "mpo_Init.h"

namespace MPO {

int MPO_Init::initErrhandlers() { return 0; }
int MPO_Init::initDatatypeNull() { return 0; }
int MPO_Init::initDatatypeElementaryC() { return 0; }
int MPO_Init::initDatatypeElementaryFortran() { return 0; }
int MPO_Init::initDatatypeReductionC() { return 0; }
int MPO_Init::initDatatypeReductionFortran() { return 0; }
int MPO_Init::initDatatypeOptionalC() { return 0; }
int MPO_Init::initDatatypeOptionalFortran() { return 0; }
int MPO_Init::initDatatypeConstructDerivedDatatypes() { return 0; }
int MPO_Init::initCommunicators() { return 0; }
int MPO_Init::initOperations() { return 0; }
int MPO_Init::initGroups() { return 0; }
int MPO_Init::initResourceGatherers() { return 0; }

}  // namespace MPO
