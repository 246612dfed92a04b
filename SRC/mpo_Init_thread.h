// MPI_Init_thread: the start-up of MPI_Init through PMPI_Init_thread, with
// the thread level the application required on the wire; it grants at
// most MPI_THREAD_SERIALIZED.
#ifndef MPO_INIT_THREAD_H
#define MPO_INIT_THREAD_H

#include "mpo_Init.h"

namespace MPO {

class MPO_Init_thread : public MPO_Call<MPO_Init, MPO_CALL_ID_INIT_THREAD> {
public:
    MPO_Init_thread() {}
    MPO_Init_thread(int* argc, char*** argv, int required, int* provided);

    std::ostream& debugout(std::ostream& os) const override;
    int checkPrerequisites() override;
    int callNativeMPI() override;
    int callDebugServer() override;

protected:
    // Travels, though the echo is written by hand.
    void fields(FieldVisitor& f) override { f.wire("required", required); }

    int* provided = nullptr;
    int required = -1;
};

}  // namespace MPO

#endif
