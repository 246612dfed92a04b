// Family base of the cartesian topology calls: to the communicator check it
// adds that the communicator carries a cartesian topology, and it holds
// the checks that the graph family shares (a rank of the communicator, the
// size of a new topology against its old communicator).
#ifndef MPO_CARTESIAN_H
#define MPO_CARTESIAN_H

#include "MPO_Checks.h"
#include "MPO_Communicatorhandler.h"

namespace MPO {

class MPO_Cartesian : public MPO_Communicatorhandler {
public:
    using MPO_Communicatorhandler::MPO_Communicatorhandler;
    // The communicator check, then the structure check.
    int checkPrerequisites() override;
    // The canonical form, without a history.
    int checkComm() override;
    virtual int checkCommCartesian();

    // A rank of comm: below 0 error 83, at or above its size error 86; the
    // size is asked only of a usable communicator.  History "comm".
    static int checkRankOfComm(const MPO_Callobject& call, const MPO_Comm& comm, int rank);
    // A bound of the arrays a query fills (maxdims, maxindex, ...): below 0
    // an error with code and detail.  History "comm".
    static int checkNotNegative(const MPO_Callobject& call, const MPO_Comm& comm, int bound, TEPLAX_ERR_CODES code,
                                const char* detail);

    // How a new topology's size check words its findings.
    struct NewTopologyTexts {
        TEPLAX_ERR_CODES larger;   // 108 (cartesian) or 107 (graph)
        TEPLAX_ERR_CODES smaller;  // 110 or 109
        const char* sizeLabel;     // " comm size = " or " comm_size = "
        const char* totalLabel;    // ", total size = " or ", nnodes = "
    };
    static const NewTopologyTexts kCartTopology;
    static const NewTopologyTexts kGraphTopology;

    // A new topology of total processes on comm: more than comm has is an
    // error, fewer a warning (the processes left over get MPI_COMM_NULL).
    // Nothing is judged on a communicator the library may not be asked about.
    static int checkNewTopologySize(const MPO_Callobject& call, const MPO_Comm& comm, long long total,
                                    const NewTopologyTexts& texts, const checks::Histories& histories);

    // The product of a grid's dimensions, times d > 0, stops growing at
    // kMaxProduct: far beyond any communicator, and far from overflow.
    static constexpr long long kMaxProduct = 1LL << 62;
    static long long timesCapped(long long product, int d) {
        return product > kMaxProduct / d ? kMaxProduct : product * d;
    }

protected:
    // MPI_Cart_create and MPI_Cart_map: the communicator, which needs no
    // topology; the new grid, every entry of dims positive (error 46 each)
    // and then its size, judged only with dims given; then periods.
    int checkNewGrid(int ndims, const int* dims, const int* periods);

    // Under every finding: comm, "comm_old" in MPI_Cart_create.
    checks::Histories history() const;
    // comm's usage record, before the real call.
    void recordUsage();

    // Whether comm is a usable communicator with a cartesian topology, which
    // the grid queries of the checks need: asked of the library at most once.
    bool isCartesian() const;
    // The number of dimensions of comm's grid; 0 when it has none.
    int gridDimensions() const;

private:
    int checkGridDims(int ndims, const int* dims, const checks::Histories& histories);

    mutable int m_topology = -2;  // -2: not asked yet
};

// MPI_Cart_map and MPI_Graph_map: a new topology on comm, given by a count
// and two arrays, and the rank this process would have in it.  Each call
// judges them in its own checkPrerequisites, in its own file.
template <class Family, MPO_CALL_ID Id, int (*Real)(MPI_Comm, int, const int*, const int*, int*)>
class MPO_TopologyMap : public MPO_Call<Family, Id> {
public:
    MPO_TopologyMap() {}
    MPO_TopologyMap(MPO_Comm comm, int count, const int* first, const int* second, int* newrank)
        : MPO_Call<Family, Id>(comm), count(count), first(first), second(second), newrank(newrank) {}

    int callNativeMPI() override {
        checkPrerequisites();
        this->recordUsage();
        return Real(this->comm, count, first, second, newrank);
    }
    int checkPrerequisites() override;

protected:
    void fields(FieldVisitor& f) override {
        const bool grid = Id == MPO_CALL_ID_CART_MAP;
        f.wire("comm", this->comm); f.wire(grid ? "ndims" : "nnodes", count); f.label(grid ? "*dims" : "*index");
        f.label(grid ? "*periods" : "*edges"); f.label("*newrank");
    }

    int count = -1;               // ndims or nnodes
    const int* first = nullptr;   // dims or index
    const int* second = nullptr;  // periods or edges
    int* newrank = nullptr;
};

}  // namespace MPO

#endif
