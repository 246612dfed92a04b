// The three resource trackers: the histories of the full tracker and the
// text under a message, the counts and listing at MPI_Finalize, and the
// usage curves and files of the full and the usage-curve tracker.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MPO_Comm.h"
#include "MPO_Datatype.h"
#include "MPO_ResourceGathererDummy.h"
#include "MPO_ResourceGathererFull.h"
#include "MPO_ResourceGathererGraph.h"

using namespace MPO;

namespace {

// Every location made here shares one file name, so expected traces differ only in the line
// number.
MPO_SourceLocation at(int line) { return MPO_SourceLocation("app.c", line); }
// A default-constructed location stands for a call whose source place is not known. What it does
// depends on the event: a creation with it starts no history in the full tracker, while a commit,
// usage or free is recorded as "Unknown".
const MPO_SourceLocation kNowhere;

// The datatype tracker as start-up makes it: all five parts printed.
struct DatatypeTracker : MPO_ResourceGathererFull<MPO_Datatype> {
    // The second flag turns on the free part and the third the commit part. The order matters, as
    // five plain bools give the compiler nothing to check.
    DatatypeTracker() : MPO_ResourceGathererFull<MPO_Datatype>("MPI_Datatype", true, true, true, true, true) {}
};
struct CommTracker : MPO_ResourceGathererFull<MPO_Comm> {
    // The third flag is false because a communicator is not committed: its trace goes from the
    // creation straight to usages or the free, with no "not yet commited." line.
    CommTracker() : MPO_ResourceGathererFull<MPO_Comm>("MPI_Comm", true, true, false, true, true) {}
};

// The result is empty when the tracker holds no history for the handle, which is how several tests
// prove that a history is gone. T is deduced from the argument, so callers wrap a raw MPI handle
// in its MPO class first.
template <class Tracker, class T>
std::string traceOf(Tracker& tracker, T handle) {
    std::ostringstream os;
    tracker.findAndPrintTrace(handle, os);
    return os.str();
}

// Waits until the MPI wall clock has moved on, so that two events never
// share a time.
void tick() {
    // The PMPI name reads the clock without passing through an MPI_Wtime wrapper. A usage curve
    // keeps only the first count for a given time, so without this wait two quick events could
    // merge into one point and the expected counts would come out short.
    const double start = PMPI_Wtime();
    while (PMPI_Wtime() <= start) usleep(100);
}

// The counts of a usage curve, in the order of its points; the header must
// be the first line.
std::vector<int> countsOf(const std::string& curve) {
    std::istringstream in(curve);
    std::string line;
    std::getline(in, line);
    // EXPECT is needed here because gtest's ASSERT macros return without a value, which does not
    // compile in a function that returns a vector.
    EXPECT_EQ(line, "#Time\tResources-Used");
    // Each line is a time, a tab and a count: "12.5\t2" is cut after the tab and gives 2. The
    // times differ from run to run, so they are dropped and only the order of counts is compared.
    std::vector<int> counts;
    while (std::getline(in, line)) counts.push_back(std::atoi(line.substr(line.find('\t') + 1).c_str()));
    return counts;
}

template <class Tracker>
std::string curveOf(Tracker& tracker) {
    std::ostringstream os;
    // The cast selects the overload that writes to a stream, as the same method name also accepts
    // a file path.
    tracker.printResourcesUsedGraph(static_cast<std::ostream&>(os));
    return os.str();
}

class ScratchDir : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // array and not a pointer to a literal. Each test gets a directory of its own and cannot
        // see files of another.
        char pattern[] = "/tmp/teplax_trackers_XXXXXX";
        dir = mkdtemp(pattern);
    }
    std::string file(const char* name) const { return dir + "/" + name; }
    // Opening is enough for good() to hold, so an empty file counts as existing too.
    static bool exists(const std::string& path) { return std::ifstream(path).good(); }
    // A file that cannot be opened reads as an empty string.
    static std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string dir;
};

TEST(FullTracker, HistoryOfADatatypeInAllFiveParts) {
    DatatypeTracker t;
    t.addAndSetCreation(MPI_INT, at(10));
    t.findAndSetCommit(MPI_INT, at(11));
    for (int line = 12; line <= 17; ++line) t.findAndAddUsage(MPI_INT, at(line));
    t.findAndSetFree(MPI_INT, at(18));
    EXPECT_EQ(traceOf(t, MPO_Datatype(MPI_INT)),
              "\nInformation for Resource of type MPI_Datatype:\n"
              "created at app.c line: 10\n"
              "commited at app.c line: 11\n"
              "Last 5 calls that used this resource (most recent first):\n"
              "app.c line: 17\napp.c line: 16\napp.c line: 15\napp.c line: 14\napp.c line: 13\n"
              "freed at app.c line: 18\n");
}

TEST(FullTracker, NamedTraceUnderAMessageAndNothingWithoutHistory) {
    CommTracker t;
    t.addAndSetCreation(MPI_COMM_SELF, at(4));
    std::ostringstream os;
    os << "ERROR: MPI_Send: something\n";
    t.findAndPrintTraceNamed(MPI_COMM_SELF, os, "comm");
    // A default-constructed handle has no history, so this call must add nothing, not even the
    // "Argument: comm" heading. The expected text therefore holds that heading once.
    t.findAndPrintTraceNamed(MPO_Comm(), os, "comm");
    EXPECT_EQ(os.str(),
              "ERROR: MPI_Send: something\n"
              "\nArgument: comm\n"
              "\nInformation for Resource of type MPI_Comm:\n"
              "created at app.c line: 4\n"
              "not yet freed.\n");
}

TEST(FullTracker, DependenciesOnlyOnTrackedBases) {
    DatatypeTracker t;
    t.addAndSetCreation(MPI_INT, at(3));
    t.addAndSetCreation(MPI_DOUBLE, at(5));
    t.findAndTryAddDependendency(MPI_DOUBLE, MPI_INT);
    t.findAndTryAddDependendency(MPI_DOUBLE, MPI_INT);
    t.findAndTryAddDependendency(MPI_DOUBLE, MPI_CHAR);  // predefined: no history
    // Creating MPI_CHAR now does not repair the attempt above: a base must have a history at the
    // moment the dependency is added.
    t.addAndSetCreation(MPI_CHAR, at(7));
    t.findAndTryAddDependendency(MPI_CHAR, MPI_FLOAT);
    // The searched text runs unbroken from the commit line to the free line, so a third dependency
    // entry in between would make the search fail.
    EXPECT_NE(traceOf(t, MPO_Datatype(MPI_DOUBLE))
                  .find("not yet commited.\ndepends upon the following resources: \napp.c line: 3\napp.c line: 3\nnot yet freed.\n"),
              std::string::npos);
    EXPECT_EQ(traceOf(t, MPO_Datatype(MPI_CHAR)).find("depends upon"), std::string::npos);
}

// Negative lines are locations like any other: every part of a history
// keeps its file name.
TEST(FullTracker, NegativeLinesKeepTheirFileName) {
    DatatypeTracker t;
    t.addAndSetCreation(MPI_INT, at(-10));
    t.findAndSetCommit(MPI_INT, at(-11));
    t.findAndAddUsage(MPI_INT, at(-12));
    t.findAndSetFree(MPI_INT, at(-13));
    EXPECT_EQ(traceOf(t, MPO_Datatype(MPI_INT)),
              "\nInformation for Resource of type MPI_Datatype:\n"
              "created at app.c line: -10\n"
              "commited at app.c line: -11\n"
              "Last 5 calls that used this resource (most recent first):\n"
              "app.c line: -12\n"
              "freed at app.c line: -13\n");
    // MPI_INT is already freed here, yet it can still serve as a base, because its history
    // remains. The dependency shows where the base was created, line -10, not where it was freed.
    t.addAndSetCreation(MPI_DOUBLE, at(-3));
    t.findAndTryAddDependendency(MPI_DOUBLE, MPI_INT);
    EXPECT_NE(traceOf(t, MPO_Datatype(MPI_DOUBLE)).find("depends upon the following resources: \napp.c line: -10\n"),
              std::string::npos);
}

// A free, commit or usage recorded by a call without a source location
// still counts: its place reads "Unknown", and the handle is not left over.
TEST(FullTracker, EventsWithoutLocationAreRecordedAsUnknown) {
    DatatypeTracker t;
    t.addAndSetCreation(MPI_INT, at(10));
    t.findAndSetCommit(MPI_INT, kNowhere);
    t.findAndAddUsage(MPI_INT, kNowhere);
    t.findAndSetFree(MPI_INT, kNowhere);
    EXPECT_EQ(traceOf(t, MPO_Datatype(MPI_INT)),
              "\nInformation for Resource of type MPI_Datatype:\n"
              "created at app.c line: 10\n"
              "commited at Unknown\n"
              "Last 5 calls that used this resource (most recent first):\n"
              "Unknown\n"
              "freed at Unknown\n");
    // The free had no location but still ends the handle's life, so both the count and the listing
    // must be empty.
    EXPECT_EQ(t.getNumResourcesNotFreed(), 0);
    std::ostringstream listing;
    t.printResourcesNotFreed(listing);
    EXPECT_EQ(listing.str(), "");
}

TEST(FullTracker, CreationWithoutLocationStartsNoHistory) {
    DatatypeTracker t;
    t.addAndSetCreation(MPI_INT, kNowhere);
    // With no history started, this usage finds nothing to attach to and must not create one,
    // although it has a location itself.
    t.findAndAddUsage(MPI_INT, at(3));
    EXPECT_EQ(traceOf(t, MPO_Datatype(MPI_INT)), "");
    EXPECT_EQ(t.getNumResourcesNotFreed(), 0);
    EXPECT_EQ(t.getMaxNumResourcesUsed(), 0);
}

TEST(FullTracker, ACreationAgainReplacesTheOldHistory) {
    DatatypeTracker t;
    t.addAndSetCreation(MPI_INT, at(1));
    t.findAndSetFree(MPI_INT, at(2));
    t.addAndSetCreation(MPI_INT, at(3));
    const std::string trace = traceOf(t, MPO_Datatype(MPI_INT));
    EXPECT_NE(trace.find("created at app.c line: 3\n"), std::string::npos);
    EXPECT_NE(trace.find("not yet freed.\n"), std::string::npos);
    EXPECT_EQ(trace.find("line: 1"), std::string::npos);
}

// A handle value handed out again is a new handle, also when its creation
// carries no location: the old history, with its "freed at", must not be
// printed under messages about the new one.
TEST(FullTracker, AReusedValueWithoutLocationDropsTheOldHistory) {
    CommTracker t;
    t.addAndSetCreation(MPI_COMM_SELF, at(1));
    t.findAndSetFree(MPI_COMM_SELF, at(2));
    t.addAndSetCreation(MPI_COMM_SELF, kNowhere);
    EXPECT_EQ(traceOf(t, MPO_Comm(MPI_COMM_SELF)), "");
    EXPECT_EQ(t.getNumResourcesNotFreed(), 0);

    // Dropped unfreed, it no longer counts as left over either.
    t.addAndSetCreation(MPI_COMM_SELF, at(3));
    EXPECT_EQ(t.getNumResourcesNotFreed(), 1);
    t.addAndSetCreation(MPI_COMM_SELF, kNowhere);
    EXPECT_EQ(t.getNumResourcesNotFreed(), 0);
    // Dropping a history lowers the count of live handles but not the maximum already reached,
    // which stays 1.
    EXPECT_EQ(t.getMaxNumResourcesUsed(), 1);
}

// The count of handles not freed is kept as the events come: a second free,
// a free of an unknown handle, a removal and a creation again each change it
// as the histories say.
TEST(FullTracker, CountNotFreedFollowsEveryEvent) {
    // The count runs 1, 2, then 1 after the first free. The second free of MPI_INT and the free of
    // the unknown MPI_CHAR leave it at 1.
    DatatypeTracker t;
    t.addAndSetCreation(MPI_INT, at(1));
    t.addAndSetCreation(MPI_DOUBLE, at(2));
    t.findAndSetFree(MPI_INT, at(3));
    t.findAndSetFree(MPI_INT, at(4));
    t.findAndSetFree(MPI_CHAR, at(5));
    EXPECT_EQ(t.getNumResourcesNotFreed(), 1);
    t.addAndSetCreation(MPI_INT, at(6));
    EXPECT_EQ(t.getNumResourcesNotFreed(), 2);
    // The first removal takes the unfreed MPI_INT off the count, 2 to 1. The second finds nothing
    // and must not subtract again.
    t.remove(MPI_INT);
    t.remove(MPI_INT);
    EXPECT_EQ(t.getNumResourcesNotFreed(), 1);
    // MPI_DOUBLE was still live, so its new history replaces the old one: one handle leaves, one
    // enters, and the count stays 1.
    t.addAndSetCreation(MPI_DOUBLE, at(7));
    EXPECT_EQ(t.getNumResourcesNotFreed(), 1);
    EXPECT_EQ(t.getMaxNumResourcesUsed(), 2);

    // Without the free part nothing counts as left over.
    MPO_ResourceGathererFull<MPO_Datatype> noFree("MPI_Datatype", true, false, true, true, true);
    noFree.addAndSetCreation(MPI_INT, at(1));
    EXPECT_EQ(noFree.getNumResourcesNotFreed(), 0);
}

TEST(FullTracker, CountsListingAndMaximum) {
    DatatypeTracker t;
    t.addAndSetCreation(MPI_INT, at(1));
    t.addAndSetCreation(MPI_DOUBLE, at(2));
    t.addAndSetCreation(MPI_CHAR, at(3));
    t.findAndSetFree(MPI_DOUBLE, at(4));
    t.findAndSetFree(MPI_CHAR, at(5));
    // Three handles were live before the two frees, which sets the maximum at 3. This creation
    // brings the live count from 1 to 2 and leaves the maximum alone.
    t.addAndSetCreation(MPI_FLOAT, at(6));
    EXPECT_EQ(t.getNumResourcesNotFreed(), 2);
    EXPECT_EQ(t.getMaxNumResourcesUsed(), 3);
    std::ostringstream listing;
    t.printResourcesNotFreed(listing);
    const std::string text = listing.str();
    // Each left-over history, then an empty line; freed ones are left out.
    EXPECT_EQ(text.find("line: 2"), std::string::npos);
    EXPECT_NE(text.find("created at app.c line: 1\nnot yet commited."), std::string::npos);
    EXPECT_NE(text.find("created at app.c line: 6\nnot yet commited."), std::string::npos);
    // The 16 characters are the 14 of "not yet freed." and two line ends: the end of the last
    // history and the empty line after it.
    EXPECT_EQ(text.substr(text.size() - 16), "not yet freed.\n\n");

    t.remove(MPI_INT);
    EXPECT_EQ(t.getNumResourcesNotFreed(), 1);
}

TEST(FullTracker, UsageCurveFromTheHistories) {
    DatatypeTracker t;
    t.addAndSetCreation(MPI_INT, at(1));
    tick();
    t.addAndSetCreation(MPI_DOUBLE, at(2));
    tick();
    t.findAndSetFree(MPI_INT, at(3));
    tick();
    // Three events give 1, 2, 1. The last 1 is a closing point added when the curve is printed,
    // which repeats the current count and so carries the curve up to that time.
    EXPECT_EQ(countsOf(curveOf(t)), (std::vector<int>{1, 2, 1, 1}));
}

// A value created again starts a new history; the earlier lifetime stays
// on the curve, and so does one whose value is handed out again while it
// is still in use (freed where the tracker could not see it).
TEST(FullTracker, UsageCurveAfterAValueIsCreatedAgain) {
    DatatypeTracker t;
    t.addAndSetCreation(MPI_INT, at(1));
    tick();
    t.addAndSetCreation(MPI_DOUBLE, at(2));
    tick();
    t.findAndSetFree(MPI_INT, at(3));
    tick();
    t.addAndSetCreation(MPI_INT, at(4));
    tick();
    t.findAndSetFree(MPI_DOUBLE, at(5));
    tick();
    t.addAndSetCreation(MPI_INT, at(6));
    tick();
    t.addAndSetCreation(MPI_INT, kNowhere);
    tick();
    EXPECT_EQ(countsOf(curveOf(t)), (std::vector<int>{1, 2, 1, 2, 1, 1, 0, 0}));
    EXPECT_EQ(t.getMaxNumResourcesUsed(), 2);
}

// A run far longer than the curve: a hundred handles in use at once, then
// a handle value made and freed again and again.  The peak and the rounds
// after it stay on the curve, in at most a few thousand points.
TEST(FullTracker, UsageCurveOfALongRunKeepsItsPeakAndItsEnd) {
    DatatypeTracker t;
    std::vector<MPO_Datatype> handles;
    for (int i = 0; i < 100; ++i) {
        handles.push_back(MPO_Datatype(reinterpret_cast<MPI_Datatype>(static_cast<intptr_t>(0x1000 + 64 * i))));
        if (i == 99) tick();
        t.addAndSetCreation(handles.back(), at(1));
    }
    for (const MPO_Datatype& h : handles) t.findAndSetFree(h, at(2));
    const int rounds = 20000;
    for (int i = 0; i < rounds; ++i) {
        t.addAndSetCreation(handles[99], at(3));
        if (i + 1 < rounds) t.findAndSetFree(handles[99], at(4));
    }
    const std::vector<int> counts = countsOf(curveOf(t));
    EXPECT_LE(counts.size(), UsagePoints::kMaxPoints + 2);
    EXPECT_GE(counts.size(), UsagePoints::kMaxPoints / 2);
    EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), 100);
    // Most points stand for the rounds after the peak.
    EXPECT_GE(std::count(counts.begin(), counts.end(), 1), static_cast<long>(counts.size() / 2));
    EXPECT_EQ(counts.back(), 1);
}

TEST_F(ScratchDir, FullTrackerWritesAFileOnlyWithHistories) {
    DatatypeTracker empty;
    // A creation without location starts no history, so the tracker has nothing to draw and must
    // not leave a file behind.
    empty.addAndSetCreation(MPI_INT, kNowhere);
    empty.printResourcesUsedGraph(file("none.mdg"));
    EXPECT_FALSE(exists(file("none.mdg")));

    DatatypeTracker t;
    t.addAndSetCreation(MPI_INT, at(1));
    {
        // The inner block closes the stream, so the old text is on disk before the tracker writes
        // to the same path. The new curve has to replace it, not follow it.
        std::ofstream old(file("some.mdg"));
        old << "an older run's curve\n";
    }
    t.printResourcesUsedGraph(file("some.mdg"));
    const std::string content = read(file("some.mdg"));
    EXPECT_EQ(content.find("older"), std::string::npos);
    EXPECT_EQ(countsOf(content), (std::vector<int>{1, 1}));
}

TEST(GraphTracker, CountsEveryCreationAndFree) {
    MPO_ResourceGathererGraph<MPO_Datatype> t("MPI_Datatype");
    // Unlike the full tracker, this one counts creations that have no location.
    t.addAndSetCreation(MPI_INT, kNowhere);
    tick();
    t.addAndSetCreation(MPI_DOUBLE, kNowhere);
    tick();
    t.addAndSetCreation(MPI_CHAR, kNowhere);
    tick();
    t.findAndSetFree(MPI_INT, at(4));
    tick();
    t.findAndSetFree(MPI_CHAR, kNowhere);
    tick();
    EXPECT_EQ(t.getMaxNumResourcesUsed(), 3);
    EXPECT_EQ(t.getNumResourcesNotFreed(), 1);
    // Five events give 1, 2, 3, 2, 1, and the closing point repeats the last count.
    EXPECT_EQ(countsOf(curveOf(t)), (std::vector<int>{1, 2, 3, 2, 1, 1}));
}

TEST(GraphTracker, AHandleCreatedTwiceIsLiveTwiceUntilItsFree) {
    MPO_ResourceGathererGraph<MPO_Comm> t("MPI_Comm");
    t.addAndSetCreation(MPI_COMM_SELF, kNowhere);
    t.addAndSetCreation(MPI_COMM_SELF, kNowhere);
    EXPECT_EQ(t.getNumResourcesNotFreed(), 2);
    // One free ends both entries of the handle, so the live count drops from 2 to 0 and not to 1.
    t.findAndSetFree(MPI_COMM_SELF, kNowhere);
    EXPECT_EQ(t.getNumResourcesNotFreed(), 0);
    EXPECT_EQ(t.getMaxNumResourcesUsed(), 2);
}

TEST(GraphTracker, RemoveEndsEveryEntryOfAHandleAndRecordsNoPoint) {
    MPO_ResourceGathererGraph<MPO_Datatype> t("MPI_Datatype");
    t.addAndSetCreation(MPI_INT, kNowhere);
    tick();
    t.addAndSetCreation(MPI_INT, kNowhere);
    tick();
    t.addAndSetCreation(MPI_DOUBLE, kNowhere);
    tick();
    // Both entries of MPI_INT go at once, 3 to 1. MPI_CHAR was never created, so removing it
    // changes nothing.
    t.remove(MPI_INT);
    t.remove(MPI_CHAR);
    EXPECT_EQ(t.getNumResourcesNotFreed(), 1);
    // No entry of MPI_INT is left, so this free must not lower the count of the unrelated
    // MPI_DOUBLE.
    t.findAndSetFree(MPI_INT, kNowhere);
    EXPECT_EQ(t.getNumResourcesNotFreed(), 1);
    tick();
    t.findAndSetFree(MPI_DOUBLE, kNowhere);
    tick();
    // Only one point lies between the 3 and the first 0, though both a removal and a late free of
    // MPI_INT happened there. The final 0 is the closing point.
    EXPECT_EQ(countsOf(curveOf(t)), (std::vector<int>{1, 2, 3, 1, 0, 0}));
}

TEST(GraphTracker, KeepsNoHistory) {
    MPO_ResourceGathererGraph<MPO_Comm> t("MPI_Comm");
    t.addAndSetCreation(MPI_COMM_SELF, at(3));
    std::ostringstream os;
    t.findAndPrintTraceNamed(MPI_COMM_SELF, os, "comm");
    t.findAndPrintTrace(MPI_COMM_SELF, os);
    // The creation had a location, and still neither call prints anything. The stream being empty
    // here also means the next comparison sees the listing's notice alone.
    EXPECT_EQ(os.str(), "");
    t.printResourcesNotFreed(os);
    EXPECT_EQ(os.str(), "Can`t give detailed information about the resources as no source-locations are present.");
}

TEST_F(ScratchDir, GraphTrackerWritesAFileOnceAHandleWasCreated) {
    MPO_ResourceGathererGraph<MPO_Datatype> freesOnly("MPI_Datatype");
    // A free with no creation before it is not enough to make the tracker write a file.
    freesOnly.findAndSetFree(MPI_INT, kNowhere);
    freesOnly.printResourcesUsedGraph(file("frees.mdg"));
    EXPECT_FALSE(exists(file("frees.mdg")));

    MPO_ResourceGathererGraph<MPO_Datatype> all("MPI_Datatype");
    all.addAndSetCreation(MPI_INT, kNowhere);
    tick();
    all.findAndSetFree(MPI_INT, kNowhere);
    tick();
    all.printResourcesUsedGraph(file("all.mdg"));
    // The file is written even though nothing is live any more: what counts is that a handle was
    // created at some time.
    EXPECT_EQ(countsOf(read(file("all.mdg"))), (std::vector<int>{1, 0, 0}));
}

TEST(UsageCurve, TimesInGeneralNotationWithSixDigits) {
    UsagePoints points;
    addUsagePoint(points, 0.0000123456, 1);
    addUsagePoint(points, 12.5, 2);
    addUsagePoint(points, 12.5, 7);  // the first count for a time stays
    addUsagePoint(points, 100000, 3);
    // General notation turns to an exponent once six digits cannot hold the integer part: 100000
    // still fits, while this value is rounded to 1.23457e+06. At the small end, 0.0000123456
    // becomes 1.23456e-05.
    addUsagePoint(points, 1234567.891, 4);
    std::ostringstream os;
    os.precision(2);
    // The caller's precision of 2 must neither shorten the printed times, where 12.5 would lose
    // its last digit, nor be changed by the printing.
    printUsagePoints(os, points);
    EXPECT_EQ(os.str(), "#Time\tResources-Used\n1.23456e-05\t1\n12.5\t2\n100000\t3\n1.23457e+06\t4\n");
    EXPECT_EQ(os.precision(), 2);
}

// However many events, a curve keeps at most a few thousand points, in
// ascending time: the highest count of the run stays on it, and so does the
// last point.
TEST(UsageCurve, BoundedWithItsPeakAndItsLastPoint) {
    UsagePoints points;
    const int events = 1000003;
    // The counts cycle through 0 to 6, except for a single 99 at event 500001. Thinning that
    // merely kept every n-th point could easily miss that one event.
    for (int i = 0; i < events; ++i) addUsagePoint(points, 1.0 + i * 1e-3, i == 500001 ? 99 : i % 7);
    std::ostringstream os;
    printUsagePoints(os, points);
    const std::vector<int> counts = countsOf(os.str());
    EXPECT_LE(counts.size(), UsagePoints::kMaxPoints + 2);
    // The lower bound guards against thinning too hard: a curve of a handful of points would meet
    // the upper bound and still be useless.
    EXPECT_GE(counts.size(), UsagePoints::kMaxPoints / 2);
    EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), 99);
    // The last event is number 1000002, and 1000002 % 7 is 3, so the curve must end on 3.
    EXPECT_EQ(counts.back(), (events - 1) % 7);
    std::istringstream lines(os.str());
    std::string line;
    std::getline(lines, line);
    double previous = 0.0;
    while (std::getline(lines, line)) {
        const double time = std::atof(line.c_str());
        // The times are compared as printed, with six digits, so two kept points that round to the
        // same text would fail here. atof stops at the tab and ignores the count.
        EXPECT_GT(time, previous) << line;
        previous = time;
    }
}

TEST_F(ScratchDir, NoTrackingCountsMinusOneAndWritesNothing) {
    MPO_ResourceGathererDummy<MPO_Comm> t;
    t.addAndSetCreation(MPI_COMM_SELF, at(1));
    // The answer is -1 and not 0, since 0 is what a real tracker reports when every handle was
    // freed.
    EXPECT_EQ(t.getNumResourcesNotFreed(), -1);
    EXPECT_EQ(t.getMaxNumResourcesUsed(), -1);
    t.printResourcesUsedGraph(file("dummy.mdg"));
    EXPECT_FALSE(exists(file("dummy.mdg")));
}

}  // namespace
