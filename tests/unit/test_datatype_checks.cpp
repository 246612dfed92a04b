// The datatype family's checks against registry states a real run reaches
// only slowly or not at all (every kind in every interface mode), and what
// commit and free leave in the registry.  One process: handles are the
// real library's, findings go to a capturing sink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MPO_ResourceGathererDummy.h"
#include "MPO_ResourceGathererFull.h"
#include "capture_log.h"
#include "mpo_Get_count.h"
#include "mpo_Pack.h"
#include "mpo_Type_commit.h"
#include "mpo_Type_free.h"
#include "mpo_Type_indexed.h"
#include "mpo_Type_size.h"
#include "mpo_Type_struct.h"
#include "mpo_Type_vector.h"
#include "mpo_Unpack.h"

using namespace MPO;

namespace {

// Puts a chosen kind into the shared datatype registry, sets the global interface and debug modes,
// runs a real call handler and compares the returned code and captured messages with what is
// expected. Most tests call one check method directly; the commit and free tests go through
// callNativeMPI and then read the registry back. The registry, the modes and the log are shared by
// all steps of a test, so kind and mode must be set before a check runs, and the log cleared
// before its messages are counted. Real derived types come from derived(), and TearDown frees
// those still listed.
class DatatypeChecks : public teplax_test::ClientState {
protected:
    void SetUp() override {
        ClientState::SetUp();
        // These static pointers aim at members of the fixture, so they are valid only while the
        // current test's object lives; googletest builds a new one for each test, and SetUp must
        // point them anew.
        MPO_Space::our_datatype_traces = &datatypes;
        MPO_Space::our_comm_traces = &comms;
        // MPI's default handler aborts the process on a failed call, which would end the whole
        // run. With this one, a failing native call returns an error code instead.
        PMPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    }
    // Creates the entry or overwrites the existing one. It takes a plain int so that the tables
    // can run through kinds by number.
    void kindOf(MPI_Datatype type, int kind) {
        MPO_Space::our_datatypes[MPO_Datatype(type)] = static_cast<KIND_OF_DATATYPE>(kind);
    }
    // Uses at(), which throws for a handle without an entry instead of quietly adding one. Tests
    // that expect an entry to be gone therefore ask count().
    KIND_OF_DATATYPE kindOf(MPI_Datatype type) const { return MPO_Space::our_datatypes.at(MPO_Datatype(type)); }
    // A derived type the library made, entered as a constructor enters it.
    MPI_Datatype derived() {
        MPI_Datatype t = MPI_DATATYPE_NULL;
        // The PMPI_ name goes past any MPI_ wrapper, so no handler sees this creation and the
        // registry entry has to be made by hand below.
        PMPI_Type_contiguous(2, MPI_INT, &t);
        made.push_back(t);
        kindOf(t, KIND_OF_DATATYPE_NOT_COMMITTED);
        return t;
    }
    void TearDown() override {
        // The list holds copies of the handles. A type freed through another variable still looks
        // non-null here and would be freed twice, so a test that frees one must also take it off
        // the list.
        for (MPI_Datatype& t : made)
            if (t != MPI_DATATYPE_NULL) PMPI_Type_free(&t);
        ClientState::TearDown();
    }
    // Keeps the order of the log, so comparing the whole vector checks number, order and wording
    // of the findings at once.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : log.messages) out.push_back(m.text);
        return out;
    }

    // Holds creation and use histories apart from the kind registry: a handle can have a history
    // here and no kind there, and the other way round. Findings about a handle recorded here carry
    // its history after the message.
    MPO_ResourceGathererFull<MPO_Datatype> datatypes{"MPI_Datatype", true, true, true, true, true};
    MPO_ResourceGathererDummy<MPO_Comm> comms;
    std::vector<MPI_Datatype> made;
};

// Expected code by kind and mode (C, Fortran, neither), 0 for none; the
// words after "oldtype " or "datatype[1] ".
struct KindRow {
    int kind;
    int c, fortran, neither;
    // Null where the row fixes no wording: code 2 has its own text in kImplementation, and for
    // kinds 8 and 9 only the code is compared.
    const char* words;
};
// Kinds 6 to 9 depend on the calling language: the one interface gets a warning from 37 to 40, the
// other an error from 30 to 33, and mode 2 nothing. Kind 6, for example, gives 37 in C and 30 in
// Fortran.
const KindRow kConstructorRows[] = {
    {0, 25, 25, 25, "is MPI_DATATYPE_NULL!"},
    {1, 2, 2, 2, nullptr},
    {2, 0, 0, 0, nullptr},  // uncommitted: what constructors build from
    {3, 0, 28, 0, "is C-Type!"},
    {4, 0, 0, 0, nullptr},
    {5, 29, 0, 0, "is Fortran-Type!"},
    {6, 37, 30, 0, "is for reduction functions (C)!"},
    {7, 31, 38, 0, "is for reduction functions (Fortran)!"},
    {8, 39, 32, 0, nullptr},
    {9, 33, 40, 0, nullptr},
    {10, 0, 0, 0, nullptr},  // MPI_LB, MPI_UB
    {11, 2, 2, 2, nullptr},
};

// The complete text for code 2. It has no severity word and no call name in front, unlike the
// other findings, so it is compared as it stands.
const std::string kImplementation = "Check mapping of datatypes.\nCheck implementation of switch statement.\n";

// Meant for the codes in kConstructorRows only: 39 is a warning, 32 an error. The block length
// warnings are compared by name and do not pass through here.
bool isWarning(int code) { return code >= 37 && code <= 40; }

}  // namespace

TEST_F(DatatypeChecks, OldTypeOfTheConstructorsByKindAndMode) {
    for (const KindRow& row : kConstructorRows) {
        for (int mode : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "kind " << row.kind << " mode " << mode);
            INTERFACE_MODE = mode;
            kindOf(MPI_DOUBLE, row.kind);
            // The size check below counts the findings of this one combination, so those of the
            // previous one must be gone.
            log.messages.clear();
            MPO_Type_vector call(2, 1, 2, MPI_DOUBLE, nullptr);
            const int expected = mode == 0 ? row.c : mode == 1 ? row.fortran : row.neither;
            EXPECT_EQ(call.checkDatatype(), expected);
            // An ASSERT rather than an EXPECT, because the lines below index the first message and
            // must not run on an empty log.
            ASSERT_EQ(log.messages.size(), expected ? 1u : 0u);
            if (!expected) continue;
            EXPECT_EQ(log.messages[0].code, expected);
            EXPECT_EQ(log.messages[0].type, isWarning(expected) ? MPO_MSG_TYPE_WARNING : MPO_MSG_TYPE_ERROR);
            if (expected == 2) {
                EXPECT_EQ(log.messages[0].text, kImplementation);
            } else if (row.words) {
                // Kind 3 in mode 1 expects code 28 and "ERROR: MPI_TYPE_VECTOR: oldtype is
                // C-Type!". The exact match also shows that no history follows, as none was
                // recorded for MPI_DOUBLE.
                EXPECT_EQ(log.messages[0].text, std::string(isWarning(expected) ? "WARNING: " : "ERROR: ") +
                                                    call.getCallname() + ": oldtype " + row.words + "\n");
            }
        }
    }
    // The two texts of an optional type, and the gates.
    INTERFACE_MODE = 0;
    kindOf(MPI_DOUBLE, 8);
    log.messages.clear();
    MPO_Type_vector call(2, 1, 2, MPI_DOUBLE, nullptr);
    call.checkDatatype();
    // The same object is checked again. Its messages change from MPI_Type_vector to
    // MPI_TYPE_VECTOR, so the mode counts at the time of the check, not of construction.
    INTERFACE_MODE = 1;
    call.checkDatatype();
    EXPECT_EQ(texts(), (std::vector<std::string>{"WARNING: MPI_Type_vector: oldtype is only optional!\n",
                                                 "ERROR: MPI_TYPE_VECTOR: oldtype is optional C-Type!\n"}));
    INTERFACE_MODE = 0;
    kindOf(MPI_DOUBLE, 6);
    // Kind 6 in C mode is warning 37 in the table. At debug mode 0 the check returns 0 and logs
    // nothing.
    DEBUG_MODE = 0;
    EXPECT_EQ(call.checkDatatype(), 0);
    // A missing entry is normally an error, but at debug mode -1 even that is silent: the log
    // still holds just the two messages from above.
    MPO_Space::our_datatypes.erase(MPO_Datatype(MPI_DOUBLE));
    DEBUG_MODE = -1;
    EXPECT_EQ(call.checkDatatype(), 0);
    EXPECT_EQ(log.messages.size(), 2u);
}

// Each element on its own, as the old type of the other constructors but
// with its position in the text and the history named after it.
TEST_F(DatatypeChecks, ElementsOfAStructureByKindAndMode) {
    int lengths[2] = {1, 1};
    MPI_Aint displs[2] = {0, 8};
    // MPI_BYTE keeps its registered kind and draws no finding in any mode, so whatever is reported
    // belongs to index 1.
    MPI_Datatype types[2] = {MPI_BYTE, MPI_DOUBLE};
    for (const KindRow& row : kConstructorRows) {
        for (int mode : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "kind " << row.kind << " mode " << mode);
            INTERFACE_MODE = mode;
            kindOf(MPI_DOUBLE, row.kind);
            log.messages.clear();
            MPO_Type_struct call(2, lengths, displs, types, nullptr);
            const int expected = mode == 0 ? row.c : mode == 1 ? row.fortran : row.neither;
            EXPECT_EQ(call.checkDatatypeArrayTypeStruct(), expected);
            ASSERT_EQ(log.messages.size(), expected ? 1u : 0u);
            // Leaves out rows without fixed words and code 2, whose text the vector test compares.
            if (!expected || !row.words || expected == 2) continue;
            // Codes 25 and 28 print the index directly after the word, the others after a blank:
            // kind 3 in mode 1 gives "datatype[1] is C-Type!", kind 5 in mode 0 "datatype [1] is
            // Fortran-Type!".
            const bool noBlank = expected == 25 || expected == 28;
            EXPECT_EQ(log.messages[0].text, std::string(isWarning(expected) ? "WARNING: " : "ERROR: ") +
                                                call.getCallname() + ": datatype" + (noBlank ? "[1] " : " [1] ") +
                                                row.words + "\n");
        }
    }
    // The loop ends in mode 2; the text expected below has the C spelling of the call name.
    INTERFACE_MODE = 0;
    // Erasing the kind makes the handle unknown to the check, while the creation recorded next
    // stays available for the history.
    MPO_Space::our_datatypes.erase(MPO_Datatype(MPI_DOUBLE));
    datatypes.addAndSetCreation(MPI_DOUBLE, MPO_SourceLocation("app.c", 7));
    log.messages.clear();
    MPO_Type_struct call(2, lengths, displs, types, nullptr);
    EXPECT_EQ(call.checkDatatypeArrayTypeStruct(), ERR_DATATYPE_NOT_VALID);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].text,
              "ERROR: MPI_Type_struct: datatype[1] is not valid!\n"
              "\nArgument: oldtype[1]\n"
              "\nInformation for Resource of type MPI_Datatype:\ncreated at app.c line: 7\nnot yet commited.\n"
              "not yet freed.\n");
}

// The MPI standard places MPI_LB and MPI_UB anywhere in a structure and
// lets it hold uncommitted types; each element draws at most one finding
// and the check returns the last one's code.
TEST_F(DatatypeChecks, StructureElementsTheStandardAllows) {
    const MPI_Datatype t = derived();
    int lengths[4] = {1, 1, 1, 1};
    MPI_Aint displs[4] = {0, 0, 8, 16};
    const std::vector<std::vector<MPI_Datatype>> fine = {
        {MPI_LB, MPI_INT, MPI_UB}, {MPI_UB, MPI_INT}, {MPI_INT, MPI_LB}, {MPI_LB}, {MPI_UB}, {t, MPI_INT, MPI_LB, t}};
    // Copied on purpose: the lists are const, and data() gives a pointer to non-const elements
    // only on a mutable vector.
    for (auto types : fine) {
        MPO_Type_struct call(static_cast<int>(types.size()), lengths, displs, types.data(), nullptr);
        EXPECT_EQ(call.checkDatatypeArrayTypeStruct(), 0);
    }
    EXPECT_TRUE(log.messages.empty());
    MPI_Datatype mixed[4] = {MPI_REAL, MPI_INT, MPI_DATATYPE_NULL, MPI_INT};
    // Makes element 0 an unknown handle. Elements 0 and 2 are then reported in order, and the code
    // returned is that of element 2, although element 0 failed first.
    MPO_Space::our_datatypes.erase(MPO_Datatype(MPI_REAL));
    MPO_Type_struct call(4, lengths, displs, mixed, nullptr);
    EXPECT_EQ(call.checkDatatypeArrayTypeStruct(), ERR_DATATYPE_NULL);
    EXPECT_EQ(texts(), (std::vector<std::string>{"ERROR: MPI_Type_struct: datatype[0] is not valid!\n",
                                                 "ERROR: MPI_Type_struct: datatype[2] is MPI_DATATYPE_NULL!\n"}));
    // A structure never judges the base old type it does not have.
    log.messages.clear();
    // Passes MPI_INT as the only element, which is fine in itself, so a message could come only
    // from some other prerequisite.
    MPO_Type_struct whole(1, lengths, displs, mixed + 1, nullptr);
    whole.checkPrerequisites();
    EXPECT_TRUE(log.messages.empty());
}

// Block lengths: one finding per bad entry, in order; indexed findings
// carry the old type's history, a structure's none.
TEST_F(DatatypeChecks, BlockLengthsAndTheirHistories) {
    const MPI_Datatype t = derived();
    datatypes.addAndSetCreation(t, MPO_SourceLocation("app.c", 3));
    // One entry for each outcome: 1 is accepted, 0 draws a warning and -2 an error. The error
    // comes last, so its code is the one returned.
    int lengths[3] = {1, 0, -2}, displs[3] = {0, 2, 4};
    MPI_Aint bytes[3] = {0, 8, 16};
    MPI_Datatype types[3] = {t, t, t};
    MPO_Type_indexed indexed(3, lengths, displs, t, nullptr);
    EXPECT_EQ(indexed.checkBlocklengthArray(), ERR_BLOCKLENGTH_NEGATIVE);
    MPO_Type_struct structure(3, lengths, bytes, types, nullptr);
    EXPECT_EQ(structure.checkBlocklengthArray(), ERR_BLOCKLENGTH_NEGATIVE);
    // The negative stride must not matter, since this check looks at the block length alone.
    MPO_Type_vector vector(2, 0, -5, t, nullptr);
    EXPECT_EQ(vector.checkBlocklength(), WARN_BLOCKLENGTH_ZERO);
    const std::string history =
        "\nArgument: oldtype\n"
        "\nInformation for Resource of type MPI_Datatype:\ncreated at app.c line: 3\nnot yet commited.\nnot yet freed.\n";
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "WARNING: MPI_Type_indexed: blocklength[1] = 0!\n" + history,
                           "ERROR: MPI_Type_indexed: blocklength[2] less than 0!\n" + history,
                           "WARNING: MPI_Type_struct: blocklength[1] = 0!\n",
                           "ERROR: MPI_Type_struct: blocklength[2] less than 0!\n",
                           "WARNING: MPI_Type_vector: blocklength = 0!\n" + history,
                       }));
    // A negative count reads no entry; a null array with entries is reported.
    log.messages.clear();
    MPO_Type_indexed negative(-1, nullptr, nullptr, t, nullptr);
    EXPECT_EQ(negative.checkBlocklengthArray(), 0);
    MPO_Type_indexed missing(2, nullptr, displs, t, nullptr);
    EXPECT_EQ(missing.checkBlocklengthArray(), ERR_NULL_POINTER);
    // A count of one also shows that the negative count above logged nothing, although its array
    // was null as well.
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].text, "ERROR: MPI_Type_indexed: array_of_blocklengths is a null pointer!\n" + history);
}

// Only a derived type the library committed becomes usable, by the
// interface that committed it; predefined types and the null handle keep
// their kind, and the notes say what was committed already.
TEST_F(DatatypeChecks, CommitChangesOnlyUncommittedDerivedTypes) {
    struct Row {
        int mode;
        KIND_OF_DATATYPE committed;
    };
    // Mode 2 is expected to leave the same kind as Fortran; only mode 0 yields the C kind.
    for (const Row& row : {Row{0, KIND_OF_DATATYPE_C}, Row{1, KIND_OF_DATATYPE_FORTRAN}, Row{2, KIND_OF_DATATYPE_FORTRAN}}) {
        INTERFACE_MODE = row.mode;
        MPI_Datatype t = derived();
        MPO_Type_commit(&t).callNativeMPI();
        EXPECT_EQ(kindOf(t), row.committed);
        log.messages.clear();
        // The second commit of the same handle finds it usable already, so it draws a note that
        // names the kind set by the first.
        MPO_Type_commit(&t).callNativeMPI();
        ASSERT_EQ(log.messages.size(), 1u);
        EXPECT_EQ(log.messages[0].code, row.committed == KIND_OF_DATATYPE_C ? NOTE_DATATYPE_COMMITTED_C
                                                                            : NOTE_DATATYPE_COMMITTED_FORTRAN);
        EXPECT_EQ(log.messages[0].type, MPO_MSG_TYPE_NOTE);
    }
    // Fortran mode makes a wrong change visible: a derived type would become
    // KIND_OF_DATATYPE_FORTRAN here, while MPI_INT has to stay a C type.
    INTERFACE_MODE = 1;
    log.messages.clear();
    MPI_Datatype byte = MPI_BYTE, integer = MPI_INT, null = MPI_DATATYPE_NULL;
    MPO_Type_commit(&byte).callNativeMPI();
    MPO_Type_commit(&integer).callNativeMPI();
    MPO_Type_commit(&null).callNativeMPI();
    EXPECT_EQ(kindOf(MPI_BYTE), KIND_OF_DATATYPE_C_AND_FORTRAN);
    EXPECT_EQ(kindOf(MPI_INT), KIND_OF_DATATYPE_C);
    EXPECT_EQ(kindOf(MPI_DATATYPE_NULL), KIND_OF_DATATYPE_NULL);
    EXPECT_EQ(null, MPI_DATATYPE_NULL);
    ASSERT_EQ(log.messages.size(), 3u);
    EXPECT_EQ(log.messages[0].code, NOTE_DATATYPE_COMMITTED_C_AND_FORTRAN);
    EXPECT_EQ(log.messages[1].code, NOTE_DATATYPE_COMMITTED_C);
    EXPECT_EQ(log.messages[2].type, MPO_MSG_TYPE_ERROR);
    EXPECT_EQ(log.messages[2].code, ERR_DATATYPE_NULL);
    EXPECT_EQ(log.messages[2].text, "ERROR: MPI_TYPE_COMMIT: datatype is MPI_DATATYPE_NULL!\n");
    // Below the note gate only the error stays; an unknown handle stays unknown.
    DEBUG_MODE = 1;
    log.messages.clear();
    MPO_Type_commit(&integer).callNativeMPI();
    // A real handle that only the registry has forgotten, so it is unknown to the checks but valid
    // for the library. TearDown still frees it through the list.
    MPI_Datatype unknown = derived();
    MPO_Space::our_datatypes.erase(MPO_Datatype(unknown));
    MPO_Type_commit(&unknown).callNativeMPI();
    EXPECT_EQ(MPO_Space::our_datatypes.count(MPO_Datatype(unknown)), 0u);
    EXPECT_EQ(texts(), (std::vector<std::string>{"ERROR: MPI_TYPE_COMMIT: datatype is not valid!\n"}));
}

TEST_F(DatatypeChecks, FreeRemovesOnlyFreedDerivedTypes) {
    MPI_Datatype t = derived();
    MPI_Datatype integer = MPI_INT, null = MPI_DATATYPE_NULL;
    MPO_Type_free(&integer).callNativeMPI();
    EXPECT_EQ(kindOf(MPI_INT), KIND_OF_DATATYPE_C);
    // The key has to be saved first: a successful free sets t to MPI_DATATYPE_NULL, and the old
    // handle could no longer be looked up.
    const MPO_Datatype before(t);
    MPO_Type_free(&t).callNativeMPI();
    // The list still holds the old handle value, which TearDown would otherwise free a second
    // time.
    made.clear();
    EXPECT_EQ(t, MPI_DATATYPE_NULL);
    EXPECT_EQ(MPO_Space::our_datatypes.count(before), 0u);
    // After the free, t is itself the null handle, so this call gets the same finding as the
    // variable that was null from the start.
    MPO_Type_free(&t).callNativeMPI();
    MPO_Type_free(&null).callNativeMPI();
    EXPECT_EQ(kindOf(MPI_DATATYPE_NULL), KIND_OF_DATATYPE_NULL);
    MPO_Type_free(nullptr).callNativeMPI();
    // Four messages for five calls, because the successful free of the derived type logs nothing.
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "ERROR: MPI_Type_free: Predefined datatype MPI_INT must not be freed!\n",
                           "ERROR: MPI_Type_free: Datatype is MPI_DATATYPE_NULL (already freed)!\n",
                           "ERROR: MPI_Type_free: Datatype is MPI_DATATYPE_NULL (already freed)!\n",
                           "ERROR: MPI_Type_free: datatype is a null pointer!\n",
                       }));
    EXPECT_EQ(log.messages[0].code, ERR_DATATYPE_NOT_VALID);
    EXPECT_EQ(log.messages[3].code, ERR_NULL_POINTER);
}

// Packing and counting judge their datatype in the reduced form: a pair
// type is as good as any there.
TEST_F(DatatypeChecks, BufferDatatypesByKind) {
    struct Row {
        int kind;
        int c, fortran;  // expected code, 0 for none
    };
    // Differs from the constructors' table: uncommitted kind 2 is now error 27, kinds 1, 6, 7, 9
    // and 11 pass, and kind 8 gives warning 39 in both modes. Kind 0 is left out; the null handle
    // itself is tried after the loop.
    const Row rows[] = {{2, 27, 27}, {3, 0, 0}, {4, 0, 0}, {5, 29, 0}, {6, 0, 0}, {7, 0, 0},
                        {8, 39, 39}, {9, 0, 0}, {10, 0, 0}, {1, 0, 0}, {11, 0, 0}};
    int buf[4], position = 0, count = 0;
    for (const Row& row : rows) {
        for (int mode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "kind " << row.kind << " mode " << mode);
            INTERFACE_MODE = mode;
            kindOf(MPI_DOUBLE, row.kind);
            log.messages.clear();
            const int expected = mode == 0 ? row.c : row.fortran;
            MPO_Pack pack(buf, 1, MPI_DOUBLE, buf, 16, &position, MPI_COMM_SELF);
            MPO_Unpack unpack(buf, 16, &position, buf, 1, MPI_DOUBLE, MPI_COMM_SELF);
            // The null status does no harm, as only the datatype check of this object is run.
            MPO_Get_count counting(nullptr, MPI_DOUBLE, &count);
            EXPECT_EQ(pack.checkDatatype(), expected);
            EXPECT_EQ(unpack.checkDatatype(), expected);
            EXPECT_EQ(counting.checkDatatype(), expected);
            // Three handlers checked the same type, so a finding appears three times, once from
            // each.
            ASSERT_EQ(log.messages.size(), expected ? 3u : 0u);
        }
    }
    INTERFACE_MODE = 0;
    log.messages.clear();
    MPO_Space::our_datatypes.erase(MPO_Datatype(MPI_DOUBLE));
    kindOf(MPI_FLOAT, 8);
    MPO_Pack pack(buf, 1, MPI_DATATYPE_NULL, buf, 16, &position, MPI_COMM_SELF);
    MPO_Unpack unpack(buf, 16, &position, buf, 1, MPI_DOUBLE, MPI_COMM_SELF);
    MPO_Get_count counting(nullptr, MPI_FLOAT, &count);
    // In this form a null or unknown handle is reported in the log while the check returns 0, so
    // the return value alone does not show that something was found.
    EXPECT_EQ(pack.checkDatatype(), 0);
    EXPECT_EQ(unpack.checkDatatype(), 0);
    EXPECT_EQ(counting.checkDatatype(), WARN_DATATYPE_OPTIONAL_C);
    EXPECT_EQ(texts(), (std::vector<std::string>{"ERROR: MPI_Pack: Datatype is MPI_DATATYPE_NULL!\n",
                                                 "ERROR: MPI_Unpack: datatype is not valid!\n",
                                                 "WARNING: MPI_Get_count: Datatype is only optional!\n"}));
}

// The full form the datatype handlers carry, though the queries do not run
// it: an uncommitted type and MPI_UB are errors there.
TEST_F(DatatypeChecks, HandlerFamilyCheck) {
    int size = 0;
    const MPI_Datatype t = derived();
    MPO_Type_size uncommitted(t, &size);
    // The structure test accepts MPI_UB as an element; in this check the same handle is an error,
    // because it serves only to build other types.
    MPO_Type_size bound(MPI_UB, &size);
    MPO_Type_size fine(MPI_INT, &size);
    EXPECT_EQ(uncommitted.checkDatatype(), ERR_DATATYPE_NOT_COMMITTED);
    EXPECT_EQ(bound.checkDatatype(), ERR_DATATYPE_CONSTRUCTION_ONLY);
    EXPECT_EQ(fine.checkDatatype(), 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"ERROR: MPI_Type_size: datatype is not committed!\n",
                                                 "ERROR: MPI_Type_size: datatype is for constructing derived datatypes!\n"}));
    // A query records the use and judges nothing.
    log.messages.clear();
    // Gives the handle a history for the following call to be added to.
    datatypes.addAndSetCreation(t, MPO_SourceLocation("app.c", 4));
    uncommitted.callNativeMPI();
    EXPECT_TRUE(log.messages.empty());
    std::ostringstream trace;
    datatypes.findAndPrintTrace(t, trace);
    // The histories expected in the block length test, where no use was recorded, end without this
    // heading. Finding it here shows that callNativeMPI recorded the use.
    EXPECT_NE(trace.str().find("Last 5 calls that used this resource"), std::string::npos);
}
