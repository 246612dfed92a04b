// Family base of the intercommunicator calls: to the communicator check it
// adds that the library reports the communicator as an intercommunicator.
#ifndef MPO_INTERCOMMUNICATORS_H
#define MPO_INTERCOMMUNICATORS_H

#include "MPO_Checks.h"
#include "MPO_Communicatorhandler.h"

namespace MPO {

class MPO_Intercommunicators : public MPO_Communicatorhandler {
public:
    using MPO_Communicatorhandler::MPO_Communicatorhandler;
    // The communicator check, then the intercommunicator test.
    int checkPrerequisites() override;
    virtual int checkCommIntercomm();

protected:
    // Under every finding: comm, named "comm".
    checks::Histories history() const { return {checks::commHistory(comm, "comm")}; }
    // comm's usage record, before the real call.
    void recordUsage();
};

// MPI_Comm_remote_size and MPI_Comm_test_inter: one answer through a
// pointer.  Any communicator may be asked whether it is an
// intercommunicator, so MPI_Comm_test_inter checks the communicator alone.
template <MPO_CALL_ID Id, int (*Real)(MPI_Comm, int*)>
class MPO_InterQuery : public MPO_Call<MPO_Intercommunicators, Id> {
public:
    MPO_InterQuery() {}
    MPO_InterQuery(MPO_Comm comm, int* answer) : MPO_Call<MPO_Intercommunicators, Id>(comm), m_answer(answer) {}

    int callNativeMPI() override {
        checkPrerequisites();
        this->recordUsage();
        return Real(this->comm, m_answer);
    }
    int checkPrerequisites() override {
        if (!isTest()) return MPO_Intercommunicators::checkPrerequisites();
        return checks::checkCommunicator(*this, this->comm, checks::kCommSpaced, this->history());
    }

protected:
    void fields(FieldVisitor& f) override { f.wire("comm", this->comm); f.label(isTest() ? "*flag" : "*size"); }

private:
    static bool isTest() { return Id == MPO_CALL_ID_COMM_TEST_INTER; }
    int* m_answer = nullptr;
};

}  // namespace MPO

#endif
