// MPI_Get_version.
#ifndef MPO_GET_VERSION_H
#define MPO_GET_VERSION_H

#include "MPO_Callobject.h"

namespace MPO {

// Both arguments are outputs of the real call, so the check has nothing to judge and returns 0.
class MPO_Get_version : public MPO_Call<MPO_Callobject, MPO_CALL_ID_GET_VERSION> {
public:
    MPO_Get_version() : version(nullptr), subversion(nullptr) {}
    MPO_Get_version(int* version, int* subversion) : version(version), subversion(subversion) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;

protected:
    // Only the names are given, since neither number is known before the real call.
    void fields(FieldVisitor& f) override { f.label("*version"); f.label("*subversion"); }

    int* version;
    int* subversion;
};

}  // namespace MPO

#endif
