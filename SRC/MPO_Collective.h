// Family base of the fourteen collective calls: the call's communicator and
// the checks they combine (communicator, count, count array, datatype,
// root, operator, the vector variants' datatypes and displacements); below
// it the fields of the calls that send and receive (MPO_Exchange) and of
// the reductions (MPO_Reduction).
#ifndef MPO_COLLECTIVE_H
#define MPO_COLLECTIVE_H

#include <string>

#include "MPO_BlockingSpan.h"
#include "MPO_Callobject.h"
#include "MPO_Checks.h"
#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_Op.h"
#include "mpo-envvar.h"

namespace MPO {

class MPO_Collective : public MPO_Callobject {
public:
    MPO_Collective();
    MPO_Collective(MPO_Comm comm);
    int checkPrerequisites() override;
    // The checks of the call's own arguments, after the communicator's.
    virtual int checkPrerequisites2() { return 0; }
    virtual int checkComm();
    virtual int checkCount(int count, std::string name);
    // The array has one entry per process of the group the call sends to or
    // receives from: the remote group on an intercommunicator.
    virtual int checkCountArray(const int* counts, std::string name);
    virtual int checkDatatypeSendRecv(int count, MPO_Datatype datatype, KIND_OF_COUNT countKind, KIND_OF_COLLECTIVE_CALL callKind);
    virtual int checkRoot(int root);
    virtual int checkOp(MPO_Op op);
    // The root of a collective on an intercommunicator, where MPI_ROOT and
    // MPI_PROC_NULL name the processes of the root's own group and any other
    // root is a rank of the remote group.
    virtual int checkRootOfIntercomm(int root);

    // How a vector variant words its displacement analysis.
    struct DisplacementTexts {
        bool pairwise;                // receive side: overlapping pairs; else the send side's negative displacements
        const char* displsName;       // "displs" or "rdispls" in the overlap message
        const char* holesLabel;       // "NOTE: " or "REMARK: "
        TEPLAX_ERR_CODES holesCode;   // 52 or 51
        const char* holesEnd;         // what follows "displs[i" in the holes message
    };
    static const DisplacementTexts kGatherDisplacements;    // Allgatherv, Gatherv
    static const DisplacementTexts kAlltoallDisplacements;  // Alltoallv
    static const DisplacementTexts kScatterDisplacements;   // Scatterv

protected:
    // The checks, the usage records and then the real call, unless a check
    // refused it.
    template <class... P, class... A>
    int checkThenCall(int (*real)(P...), A... args) {
        checkPrerequisites();
        checkPrerequisites2();
        recordUsage();
        if (refused) return checks::refuseArgument(comm);
        return realBlockingCall(real, args...);
    }
    // The usage records of the call's handles before the real call; here
    // the communicator's.
    virtual void recordUsage();

    // MPI_IN_PLACE in place of a buffer: the MPI standard then ignores the
    // count and datatype of that side, so they are not judged.
    static bool inPlace(const void* buffer) { return buffer == MPI_IN_PLACE; }

    // Where a collective of an intracommunicator takes MPI_IN_PLACE for a
    // buffer: nowhere, at the root only, or at every process.  On an
    // intercommunicator no collective takes it.
    enum class InPlace { Never, AtRoot, Everywhere };
    // MPI_IN_PLACE as the buffer named name where rule does not take it: an
    // Error of the process that passed it.  On an intracommunicator it is
    // judged only where the buffer is significant (a receive buffer of a
    // rooted call at the root only, and so the send buffer of MPI_Scatter
    // and MPI_Scatterv); atRoot says that this process is the root.  On an
    // intercommunicator it is an Error wherever it stands, and the real
    // call, which this library may not survive, is refused.  Returns the
    // code sent, or 0.
    int checkInPlace(const void* buffer, const char* name, InPlace rule, bool significant = true,
                     bool atRoot = false);

    // A count or displacement array, one entry per process of the group the
    // call sends to or receives from, that is null where it is read.
    int checkArrayGiven(const int* array, const char* name);

    // Set by a check that met an argument this library would not survive:
    // the call class then returns checks::refuseArgument(comm) in place of
    // the real call.
    bool refused = false;

    // Whether comm is a live intercommunicator (asked only of a registered
    // one, and once per call).
    bool commIsInter() const;

    // What a process is to a rooted collective, which decides the arguments
    // that are significant there.  On an intracommunicator the root (whose
    // rank is root) also takes part as a member.  On an intercommunicator
    // the root passes MPI_ROOT and takes no other part, the rest of its
    // group pass MPI_PROC_NULL and take no part at all, and the processes
    // of the other group, which name the root's rank, are the members.
    enum class RootRole { IntraRoot, InterRoot, Member, Idle };
    RootRole rootRole(int root) const;
    static bool isRoot(RootRole role) { return role == RootRole::IntraRoot || role == RootRole::InterRoot; }
    // RootRole::Idle, asking the library only when root is MPI_PROC_NULL.
    bool takesNoPart(int root) const { return root == MPI_PROC_NULL && commIsInter(); }

    // The number of processes a count or displacement array has entries
    // for: the remote group's size on an intercommunicator, else the
    // communicator's size (the preset when the library is not asked).
    int peerCount(int preset = -1) const;

    // checkCountArray over an array of the given length.
    int checkCountArrayOf(const int* counts, const std::string& name, int length);

    // The size of comm and the caller's rank in it, asked of the library
    // only when comm is a live communicator; otherwise the preset stays.
    int commSize(int preset = -1) const;
    int commRank(int preset = -1) const;

    // Every finding of this family carries the communicator's history.
    checks::Histories commHistories() const;

    // The datatype check of a reduction: a pair type under MPI_MAXLOC or
    // MPI_MINLOC is what those operators are for, not a finding.
    int checkReductionDatatype(int count, MPO_Datatype datatype, MPO_Op op, KIND_OF_COLLECTIVE_CALL callKind);

    // The reduced datatype check with a variant's texts and histories.
    int checkDatatypeReducedForm(const MPO_Datatype& datatype, checks::ReducedRows rows,
                                 const checks::DetailTable& details, const checks::Histories& histories,
                                 bool reductionIsError = false);

    // The displacement analysis of one side of a vector variant.
    int analyseDisplacements(const DisplacementTexts& texts, const int* counts, const int* displs,
                             const MPO_Datatype& datatype, const checks::Histories& histories);

    MPO_Comm comm;

private:
    mutable int m_inter = -1;  // -1: not asked yet
};

// The collectives that send from one buffer and receive into another, with
// a count (or counts and displacements) and a datatype for each side, and a
// root for the rooted ones: one list of fields, shaped by the call.
class MPO_Exchange : public MPO_Collective {
public:
    MPO_Exchange() {}
    MPO_Exchange(const void* sendbuf, int sendcount, const int* sendcounts, const int* sdispls, MPO_Datatype sendtype,
                 void* recvbuf, int recvcount, const int* recvcounts, const int* rdispls, MPO_Datatype recvtype,
                 int root, MPO_Comm comm)
        : MPO_Collective(comm), sendbuf(sendbuf), sendcount(sendcount), sendcounts(sendcounts), sdispls(sdispls),
          sendtype(sendtype), recvbuf(recvbuf), recvcount(recvcount), recvcounts(recvcounts), rdispls(rdispls),
          recvtype(recvtype), root(root) {}

protected:
    void fields(FieldVisitor& f) override;
    void recordUsage() override;

    // The arguments of a call without root: the send side, unless it is in
    // place, and the receive side.
    int checkBothSides();
    // The communicator's history, then the send type's and the receive type's.
    checks::Histories typeHistories() const;
    // The texts of a vector side's datatype, where only a null, invalid or
    // uncommitted one is a finding; subject is the text before " is".  A
    // caller keeps them in a static: the check runs on every call.
    static checks::DetailTable vectorTypeDetails(const std::string& subject);
    int checkVectorType(const MPO_Datatype& datatype, const checks::DetailTable& details,
                        const checks::Histories& histories);

    const void* sendbuf = nullptr;
    int sendcount = -1;
    const int* sendcounts = nullptr;
    const int* sdispls = nullptr;
    MPO_Datatype sendtype;
    void* recvbuf = nullptr;
    int recvcount = -1;
    const int* recvcounts = nullptr;
    const int* rdispls = nullptr;
    MPO_Datatype recvtype;
    int root = -2;
};

// MPI_Gather and MPI_Scatter, one call each: alike but for the real
// function and for checkPrerequisites2, which each call's file defines.
template <MPO_CALL_ID Id, int (*Real)(const void*, int, MPI_Datatype, void*, int, MPI_Datatype, int, MPI_Comm)>
class MPO_GatherScatter : public MPO_Call<MPO_Exchange, Id> {
public:
    MPO_GatherScatter() {}
    MPO_GatherScatter(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount,
                      MPO_Datatype recvtype, int root, MPO_Comm comm)
        : MPO_Call<MPO_Exchange, Id>(sendbuf, sendcount, nullptr, nullptr, sendtype, recvbuf, recvcount, nullptr,
                                     nullptr, recvtype, root, comm) {}

    int callNativeMPI() override {
        return this->checkThenCall(Real, this->sendbuf, this->sendcount, this->sendtype, this->recvbuf,
                                   this->recvcount, this->recvtype, this->root, this->comm);
    }
    int checkPrerequisites2() override;
};

// MPI_Allgather and MPI_Alltoall, the same without a root.
template <MPO_CALL_ID Id, int (*Real)(const void*, int, MPI_Datatype, void*, int, MPI_Datatype, MPI_Comm)>
class MPO_AllgatherAlltoall : public MPO_Call<MPO_Exchange, Id> {
public:
    MPO_AllgatherAlltoall() {}
    MPO_AllgatherAlltoall(const void* sendbuf, int sendcount, MPO_Datatype sendtype, void* recvbuf, int recvcount,
                          MPO_Datatype recvtype, MPO_Comm comm)
        : MPO_Call<MPO_Exchange, Id>(sendbuf, sendcount, nullptr, nullptr, sendtype, recvbuf, recvcount, nullptr,
                                     nullptr, recvtype, -2, comm) {}

    int callNativeMPI() override {
        return this->checkThenCall(Real, this->sendbuf, this->sendcount, this->sendtype, this->recvbuf,
                                   this->recvcount, this->recvtype, this->comm);
    }
    int checkPrerequisites2() override;
};

// The reductions: a send and a receive buffer, a count (MPI_Reduce_scatter:
// a receive count per process), a datatype, an operator and MPI_Reduce's root.
class MPO_Reduction : public MPO_Collective {
public:
    MPO_Reduction() {}
    MPO_Reduction(const void* sendbuf, void* recvbuf, int count, const int* recvcounts, MPO_Datatype datatype, MPO_Op op,
                  int root, MPO_Comm comm)
        : MPO_Collective(comm), sendbuf(sendbuf), recvbuf(recvbuf), count(count), recvcounts(recvcounts),
          datatype(datatype), op(op), root(root) {}

protected:
    void fields(FieldVisitor& f) override;
    void recordUsage() override;

    const void* sendbuf = nullptr;
    void* recvbuf = nullptr;
    int count = -1;
    const int* recvcounts = nullptr;
    MPO_Datatype datatype;
    MPO_Op op;
    int root = -2;
};

// MPI_Allreduce and MPI_Scan: one call each, alike but for the real function.
template <MPO_CALL_ID Id, int (*Real)(const void*, void*, int, MPI_Datatype, MPI_Op, MPI_Comm)>
class MPO_Allreduction : public MPO_Call<MPO_Reduction, Id> {
public:
    MPO_Allreduction() {}
    MPO_Allreduction(const void* sendbuf, void* recvbuf, int count, MPO_Datatype datatype, MPO_Op op, MPO_Comm comm)
        : MPO_Call<MPO_Reduction, Id>(sendbuf, recvbuf, count, nullptr, datatype, op, -2, comm) {}

    int callNativeMPI() override {
        return this->checkThenCall(Real, this->sendbuf, this->recvbuf, this->count, this->datatype, this->op,
                                   this->comm);
    }
    int checkPrerequisites2() override {
        this->checkInPlace(this->sendbuf, "sendbuf", InPlace::Everywhere);
        this->checkInPlace(this->recvbuf, "recvbuf", InPlace::Never);
        this->checkCount(this->count, MSG_COUNT);
        this->checkReductionDatatype(this->count, this->datatype, this->op,
                                     Id == MPO_CALL_ID_ALLREDUCE ? KIND_OF_COLLECTIVE_CALL_REDUCE
                                                                 : KIND_OF_COLLECTIVE_CALL_OTHER);
        this->checkOp(this->op);
        return 0;
    }

private:
    using InPlace = MPO_Collective::InPlace;
};

}  // namespace MPO

#endif
