// MPI_Pack_size: its count, communicator and datatype are judged; the size
// it returns is not.
#ifndef MPO_PACK_SIZE_H
#define MPO_PACK_SIZE_H

#include "MPO_Callobject.h"
#include "MPO_Checks.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"

namespace MPO {

class MPO_Pack_size : public MPO_Call<MPO_Callobject, MPO_CALL_ID_PACK_SIZE> {
public:
    // Without arguments the count starts at -1, which no valid call passes.
    MPO_Pack_size() : incount(-1), size(nullptr) {}
    MPO_Pack_size(int incount, MPO_Datatype datatype, MPO_Comm comm, int* size)
        : incount(incount), datatype(datatype), comm(comm), size(size) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkCountIn(std::string name);
    virtual int checkComm();
    virtual int checkDatatype();

protected:
    void fields(FieldVisitor& f) override {
        // The output goes to the visitor by name only, as its value is not set before the real
        // call returns.
        f.wire("incount", incount); f.wire("datatype", datatype); f.wire("comm", comm); f.label("*size");
    }

    // Built anew for each check, communicator before datatype, so that the three checks hand over
    // the same pair in the same order.
    checks::Histories histories() const {
        return {checks::commHistory(comm, "comm"), checks::datatypeHistory(datatype, "datatype")};
    }

    int incount;
    MPO_Datatype datatype;
    MPO_Comm comm;
    // The caller's variable; only the real call gets it.
    int* size;
};

}  // namespace MPO

#endif
