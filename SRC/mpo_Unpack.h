// MPI_Unpack: its input size, count, communicator and datatype are judged;
// its findings list the datatype before the communicator.
#ifndef MPO_UNPACK_H
#define MPO_UNPACK_H

#include "MPO_Callobject.h"
#include "MPO_Checks.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"

namespace MPO {

// Holds the arguments of one MPI_Unpack call and gives each judged argument its own virtual check.
// checkPrerequisites runs these before the real call, and each takes the handle histories from
// histories().
class MPO_Unpack : public MPO_Call<MPO_Callobject, MPO_CALL_ID_UNPACK> {
public:
    // Both counts start at -1, which no valid call passes.
    MPO_Unpack() : inbuf(nullptr), insize(-1), position(nullptr), outbuf(nullptr), outcount(-1) {}
    MPO_Unpack(const void* inbuf, int insize, int* position, void* outbuf, int outcount, MPO_Datatype datatype, MPO_Comm comm)
        : inbuf(inbuf), insize(insize), position(position), outbuf(outbuf), outcount(outcount), datatype(datatype), comm(comm) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkSizeIn(std::string name);
    virtual int checkCountOut(std::string name);
    virtual int checkComm();
    virtual int checkDatatype();

protected:
    // Keeps the argument order of MPI_Unpack; pointers are given by name only, the other arguments
    // with their values.
    void fields(FieldVisitor& f) override {
        f.label("*inbuf"); f.wire("insize", insize); f.label("*position"); f.label("*outbuf");
        f.wire("outcount", outcount); f.wire("datatype", datatype); f.wire("comm", comm);
    }

    checks::Histories histories() const {
        return {checks::datatypeHistory(datatype, "datatype"), checks::commHistory(comm, "comm")};
    }

    // The buffers and position belong to the caller; this class neither allocates nor frees them.
    const void* inbuf;
    int insize;
    int* position;
    void* outbuf;
    int outcount;
    MPO_Datatype datatype;
    MPO_Comm comm;
};

}  // namespace MPO

#endif
