// MPI_Pack: its count, output size, communicator and datatype are judged.
#ifndef MPO_PACK_H
#define MPO_PACK_H

#include "MPO_Callobject.h"
#include "MPO_Checks.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"

namespace MPO {

// Each judged argument has its own virtual check, which checkPrerequisites runs in turn. The
// buffers and position have none.
class MPO_Pack : public MPO_Call<MPO_Callobject, MPO_CALL_ID_PACK> {
public:
    // The -1 values mark count and size as not given, since a real call needs them to be 0 or
    // more.
    MPO_Pack() : inbuf(nullptr), incount(-1), outbuf(nullptr), outsize(-1), position(nullptr) {}
    MPO_Pack(const void* inbuf, int incount, MPO_Datatype datatype, void* outbuf, int outsize, int* position, MPO_Comm comm)
        : inbuf(inbuf), incount(incount), datatype(datatype), outbuf(outbuf), outsize(outsize), position(position), comm(comm) {}

    int checkPrerequisites() override;
    int callNativeMPI() override;
    virtual int checkCountIn(std::string name);
    virtual int checkSizeOut(std::string name);
    virtual int checkComm();
    virtual int checkDatatype();

protected:
    // Pointers are named by labels only; the other arguments are passed with their values.
    void fields(FieldVisitor& f) override {
        f.label("*inbuf"); f.wire("incount", incount); f.wire("datatype", datatype); f.label("*outbuf");
        f.wire("outsize", outsize); f.label("*position"); f.wire("comm", comm);
    }

    // Built anew for each check, so that a finding can list what happened to the communicator and
    // the datatype.
    checks::Histories histories() const {
        return {checks::commHistory(comm, "comm"), checks::datatypeHistory(datatype, "datatype")};
    }

    const void* inbuf;
    int incount;
    MPO_Datatype datatype;
    void* outbuf;
    // The size of outbuf in bytes, unlike incount, which counts items of datatype.
    int outsize;
    // Read and written by MPI: the byte offset in outbuf where packing starts, moved past the
    // packed data afterwards.
    int* position;
    MPO_Comm comm;
};

}  // namespace MPO

#endif
