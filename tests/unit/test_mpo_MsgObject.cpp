// The message record: its wire form, its text form and the reference test.
#include <gtest/gtest.h>

#include <sstream>

#include "mpo_MsgObject.h"

using namespace MPO;

namespace {

// The wire form as a string. Comparing the bytes of two records covers all that save writes,
// including what no getter in a test looks at.
std::string bytesOf(const MPO_MsgObject& m) {
    std::ostringstream os;
    m.save(os);
    return os.str();
}

std::string textOf(const MPO_MsgObject& m) {
    std::ostringstream os;
    m.debugout(os);
    return os.str();
}

TEST(MsgObject, DefaultRecordIs38BytesAndRoundTrips) {
    MPO_MsgObject m;
    const std::string bytes = bytesOf(m);
    // Pins the size on the wire: a field added or widened in save shows up here, and a reader of
    // the former layout would no longer fit.
    EXPECT_EQ(bytes.size(), 38u);
    MPO_MsgObject back;
    std::istringstream in(bytes);
    back.restore(in);
    EXPECT_FALSE(back.isBad());
    EXPECT_EQ(bytesOf(back), bytes);
    // These two values stand for a record without a call and without a finding; neither leads to a
    // reference to the standard, as a later test checks.
    EXPECT_EQ(back.getCallId(), MPO_LAST_CALL_ID);
    EXPECT_EQ(back.getErrorCode(), LAST_ERR_CODE);
}

TEST(MsgObject, FullRecordRoundTrips) {
    char file[] = "ring.c";
    MPO_MsgObject m(MPO_MSG_TYPE_ERROR, 77, 3, "ERROR: MPI_Send: datatype is not valid!\n", "MPI_Send",
                    MPO_CALL_ID_SEND, ERR_DATATYPE_NOT_VALID, MPO_SourceLocation(file, 12));
    MPO_MsgObject back;
    std::istringstream in(bytesOf(m));
    back.restore(in);
    EXPECT_FALSE(back.isBad());
    EXPECT_EQ(back.getMsgType(), MPO_MSG_TYPE_ERROR);
    EXPECT_EQ(back.getTimestamp(), 77);
    EXPECT_EQ(back.getRank(), 3);
    // The output type is not an argument. This constructor receives both a text and a call string,
    // and that combination selects text and call.
    EXPECT_EQ(back.getOutputType(), MPO_OUTPUT_TYPE_TEXT_AND_CALL);
    EXPECT_EQ(back.getText(), "ERROR: MPI_Send: datatype is not valid!\n");
    EXPECT_EQ(back.getCallinfo(), "MPI_Send");
    EXPECT_EQ(back.getCallId(), MPO_CALL_ID_SEND);
    EXPECT_EQ(back.getErrorCode(), ERR_DATATYPE_NOT_VALID);
    EXPECT_EQ(back.getSourceLocation().getCodeline(), 12);
    EXPECT_STREQ(back.getSourceLocation().getFileName(), "ring.c");
    // Saving the restored record again also catches differences that the getters above don't
    // reveal.
    EXPECT_EQ(bytesOf(back), bytesOf(m));
}

// One row of the table: the record is built in place, so the constructor overload chosen there
// decides the output type, and what names the row when a comparison fails.
struct TextCase {
    const char* what;
    MPO_MsgObject msg;
    const char* expected;
};

TEST(MsgObject, TextFormOfEachOutputType) {
    char file[] = "a.c";
    // The text is printed as given and debugout adds its own line end, so "hello\n" is followed by
    // an empty line. Rank -1 prints as "global message" instead of a rank. The location follows
    // only the text-and-call form here, with the sign of its line kept. A type outside the known
    // ones prints an empty word, which leaves two spaces after "1:".
    const TextCase cases[] = {
        {"default", MPO_MsgObject(), "0: Information from rank 0(Thread: 0) with  Text: \n"},
        {"text, global", MPO_MsgObject(MPO_MSG_TYPE_INFORMATION, 5, -1, "hello\n", ERR_SUCCESS),
         "5: Information global message with  Text: hello\n\n"},
        {"call", MPO_MsgObject(MPO_MSG_TYPE_NOTE, 9, 1, "performing", MPO_CALL_ID_SEND, ERR_SUCCESS),
         "9: Note from rank 1(Thread: 0) with  Call: performing\n"},
        {"text and call with location",
         MPO_MsgObject(MPO_MSG_TYPE_WARNING, 3, 0, "WARNING: MPI_Send: Send count = 0!\n", "MPI_Send", MPO_CALL_ID_SEND,
                       WARN_COUNT_ZERO, MPO_SourceLocation(file, 8)),
         "3: Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Send: Send count = 0!\n\nOn Call: MPI_Send From: a.c line: 8\n"},
        {"text and call with a negative line",
         MPO_MsgObject(MPO_MSG_TYPE_WARNING, 4, 0, "WARNING: MPI_Send: Send count = 0!\n", "MPI_Send", MPO_CALL_ID_SEND,
                       WARN_COUNT_ZERO, MPO_SourceLocation(file, -8)),
         "4: Warning from rank 0(Thread: 0) with  Text: WARNING: MPI_Send: Send count = 0!\n\nOn Call: MPI_Send From: a.c line: -8\n"},
        {"unknown type", MPO_MsgObject(static_cast<MPO_MSG_TYPE>(9), 1, 2, "x", ERR_SUCCESS),
         "1:  from rank 2(Thread: 0) with  Text: x\n"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(textOf(c.msg), c.expected) << c.what;
}

TEST(MsgObject, TypeAndOutputWords) {
    EXPECT_EQ(MPO_MsgObject(MPO_MSG_TYPE_ERROR, 0, 0, "", ERR_SUCCESS).getMessageTypeString(), "Error");
    EXPECT_EQ(MPO_MsgObject(MPO_MSG_TYPE_NOTE, 0, 0, "", ERR_SUCCESS).getMessageTypeString(), "Note");
    // Only the additional call id sets this constructor call apart from the one before; it makes
    // "c" the description of a call instead of a text.
    EXPECT_EQ(MPO_MsgObject(MPO_MSG_TYPE_NOTE, 0, 0, "c", MPO_CALL_ID_SEND, ERR_SUCCESS).getOutputTypeString(),
              "MPI-Call describing information");
}

TEST(MsgObject, InitWithoutLocationKeepsTheLocation) {
    char file[] = "keep.c";
    MPO_MsgObject m(MPO_MSG_TYPE_NOTE, 1, 0, "t", ERR_SUCCESS, MPO_SourceLocation(file, 4));
    m.initMsgObject(MPO_MSG_TYPE_ERROR, 2, -1, "again", WARN_POSSIBLE_DEADLOCK);
    EXPECT_EQ(m.getSourceLocation().getCodeline(), 4);
    EXPECT_EQ(MPO_MsgObject(MPO_MSG_TYPE_ERROR, 2, -1, "again", WARN_POSSIBLE_DEADLOCK).getSourceLocation().getCodeline(), 0);
}

TEST(MsgObject, OwnRankFormsUseTheWorldRank) {
    // A single-process job: rank 0 is also the last rank, which marks the
    // server's own messages.
    MPO_MsgObject m(MPO_MSG_TYPE_NOTE, 0, "x", ERR_SUCCESS);
    // The 0 passed above is the timestamp; this form has no rank argument and takes the rank from
    // the running job. The expected -1 holds for a job of one process, so the test depends on
    // being started that way.
    EXPECT_EQ(m.getRank(), -1);
}

TEST(MsgObject, StandardReferenceOnlyForRealFindings) {
    // A reference needs two things at once: a real call id and an error code that stands for a
    // finding. The first row lacks the call, the next four lack such a code, and only the last has
    // both.
    struct { MPO_CALL_ID id; TEPLAX_ERR_CODES code; int has; } cases[] = {
        {MPO_LAST_CALL_ID, ERR_COMM_NULL, 0}, {MPO_CALL_ID_SEND, ERR_SUCCESS, 0}, {MPO_CALL_ID_SEND, ERR_UNDEFINED, 0},
        {MPO_CALL_ID_SEND, ERR_IMPLEMENTATION, 0}, {MPO_CALL_ID_SEND, LAST_ERR_CODE, 0}, {MPO_CALL_ID_SEND, ERR_COMM_NULL, 1},
    };
    for (auto& c : cases) {
        MPO_MsgObject m(MPO_MSG_TYPE_ERROR, 0, 0, "t", "MPI_Send", c.id, c.code);
        EXPECT_EQ(m.hasMPIStandardReferenceInformation(), c.has) << c.id << " " << c.code;
        // The id is preset to a value that differs from MPO_CALL_ID_SEND, so the check below
        // passes only if the method wrote it. The second output may be null when it isn't wanted.
        MPO_CALL_ID id = MPO_LAST_CALL_ID;
        EXPECT_EQ(m.getMPIStandardReferenceInformation(&id, nullptr), c.has);
        if (c.has) {
            EXPECT_EQ(id, c.id);
        }
    }
}

TEST(MsgObject, TruncatedAndRandomBytesNeverCrash) {
    char file[] = "file.c";
    MPO_MsgObject m(MPO_MSG_TYPE_WARNING, 1, 2, "some text\n", "MPI_Recv", MPO_CALL_ID_RECV, WARN_COUNT_ZERO,
                    MPO_SourceLocation(file, 5));
    const std::string full = bytesOf(m);
    // Takes every proper prefix, from no bytes at all to all but the last one. Even a single
    // missing byte has to mark the record as bad.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        MPO_MsgObject back;
        std::istringstream in(full.substr(0, cut));
        back.restore(in);
        EXPECT_TRUE(back.isBad()) << cut;
        // A bad record must still be printable; the text itself is not compared, as it depends on
        // where the cut fell.
        textOf(back);
    }
    // rand_r with a fixed start value yields the same sequence on each run, so a failing round can
    // be repeated.
    unsigned seed = 7;
    for (int round = 0; round < 500; ++round) {
        // Lengths run from 0 to 399 bytes, thus both below and well above the 38 bytes of a
        // default record.
        std::string junk(static_cast<size_t>(rand_r(&seed) % 400), '\0');
        for (char& c : junk) c = static_cast<char>(rand_r(&seed));
        MPO_MsgObject back;
        std::istringstream in(junk);
        back.restore(in);
        // Nothing is expected of isBad here, since random bytes may happen to form a readable
        // record. What counts is that the text, the type word and the reference lookup cope with
        // whatever values type, call id and error code have received.
        textOf(back);
        back.getMessageTypeString();
        back.hasMPIStandardReferenceInformation();
    }
}

}  // namespace
