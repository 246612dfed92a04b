#include "MPO_Typeconstructors.h"

namespace MPO {

MPO_Typeconstructors::MPO_Typeconstructors() : count(-1), callid(-1) {}

MPO_Typeconstructors::MPO_Typeconstructors(int count, MPO_Datatype oldtype, int callid)
    : count(count), oldtype(oldtype), callid(callid) {}

int MPO_Typeconstructors::checkPrerequisites() { return 0; }

int MPO_Typeconstructors::checkCount(std::string /*name*/) { return 0; }
int MPO_Typeconstructors::checkDatatype() { return 0; }

}  // namespace MPO
