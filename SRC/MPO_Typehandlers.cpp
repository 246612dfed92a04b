#include "MPO_Typehandlers.h"

namespace MPO {

MPO_Typehandlers::MPO_Typehandlers() {}

MPO_Typehandlers::MPO_Typehandlers(MPO_Datatype datatype)
    : datatype(datatype) {}

int MPO_Typehandlers::checkPrerequisites() { return 0; }

int MPO_Typehandlers::checkDatatype() { return 0; }

}  // namespace MPO
