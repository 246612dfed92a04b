// The plain-text log and the links to the MPI standard's pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "MPO_LogASCII.h"
#include "mpo-envvar.h"
#include "mpo_MsgObject.h"

using namespace MPO;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogASCIITest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/teplax_logXXXXXX";
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        path = name;
    }
    void TearDown() override { std::remove(path.c_str()); }
    std::string path;
};

TEST_F(LogASCIITest, HeaderEntriesReferencesAndOneTrailer) {
    {
        std::ofstream old(path);
        old << "old content\n";
    }
    MPO_LogASCII log(path);
    MPO_MsgObject info(MPO_MSG_TYPE_INFORMATION, 0, -1, "started\n", ERR_SUCCESS);
    MPO_MsgObject warning(MPO_MSG_TYPE_WARNING, 3, 0, "WARNING: MPI_Send: Send count = 0!\n", "MPI_Send",
                          MPO_CALL_ID_SEND, WARN_COUNT_ZERO);
    MPO_MsgObject late(MPO_MSG_TYPE_WARNING, 4, 0, "w\n", "MPI_Finalize", MPO_CALL_ID_FINALIZE,
                       WARN_FINALIZE_NOT_ON_INIT_THREAD);
    MPO_MsgObject foreign(MPO_MSG_TYPE_ERROR, 5, 1, "odd code\n", "MPI_Send", MPO_CALL_ID_SEND,
                          static_cast<TEPLAX_ERR_CODES>(9999));
    EXPECT_EQ(log.getMsg(info), 1);
    EXPECT_EQ(log.getMsg(warning), 1);
    // Before the first error entries reach the file at the server's next
    // sync, which it makes whenever it has nothing left to read.
    EXPECT_EQ(log.sync(), 1);
    EXPECT_NE(readFile(path).find("Send count = 0!"), std::string::npos);
    EXPECT_EQ(log.sync(), 0);
    EXPECT_EQ(log.getMsg(late), 1);
    EXPECT_EQ(log.getMsg(foreign), 1);
    // Every entry is in the file as soon as it is written.
    const std::string during = readFile(path);
    EXPECT_NE(during.find("odd code"), std::string::npos);
    EXPECT_EQ(log.closeLog(), 1);
    EXPECT_EQ(log.closeLog(), 0);
    EXPECT_EQ(log.getMsg(info), 0);

    const std::string text = readFile(path);
    const std::string rule(64, '=');
    EXPECT_EQ(text.find("old content"), std::string::npos);
    EXPECT_EQ(text.rfind(rule + "\nTeplax ASCII Logfile from: ", 0), 0u);
    EXPECT_NE(text.find("started\n\n"), std::string::npos);
    EXPECT_EQ(text.find("started\n\nfor MPI"), std::string::npos);  // code 0 has no link
    EXPECT_NE(text.find("for MPI-Standard information see:" TEPLAX_TEST_DOC_DIR "/MPI-STANDARD/teplax_err/node23.html\n\n"),
              std::string::npos);
    EXPECT_NE(text.find("see:" TEPLAX_TEST_DOC_DIR "/MPI-STANDARD/teplax_err\n\n"), std::string::npos);  // code 168
    EXPECT_EQ(text.find("odd code\n\nOn Call: MPI_Send\nfor MPI"), std::string::npos);  // unknown code: no link
    const std::string trailer = rule + "\nEnd of Logfile\n" + rule + "\n";
    EXPECT_EQ(text.size() - text.rfind(trailer), trailer.size());
    EXPECT_EQ(text.find(trailer), text.rfind(trailer));
}

TEST_F(LogASCIITest, UnwritableFileIsSaidOnceOnStderr) {
    ::testing::internal::CaptureStderr();
    MPO_LogASCII log("/nonexistent-teplax-dir/TeplaxLog.txt");
    MPO_MsgObject info(MPO_MSG_TYPE_INFORMATION, 0, -1, "x\n", ERR_SUCCESS);
    log.getMsg(info);
    log.getMsg(info);
    log.closeLog();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot create the log file /nonexistent-teplax-dir/TeplaxLog.txt"), std::string::npos);
    EXPECT_EQ(err.find("cannot create"), err.rfind("cannot create"));
}

// Printed on a terminal, the log must not hand it the application's control
// characters; a line end in a file name must not split an entry.
TEST_F(LogASCIITest, ControlCharactersOfTheApplicationAreShownEscaped) {
    {
        MPO_LogASCII log(path);
        MPO_MsgObject hostile(MPO_MSG_TYPE_ERROR, 7, 0, "ERROR: bad\x1b[2J\r\n", "MPI_Send\x07\n", MPO_CALL_ID_SEND,
                              ERR_COUNT_NEGATIVE, MPO_SourceLocation("dir/a\nb\x01M\xFCller.c", 5));
        MPO_MsgObject plain(MPO_MSG_TYPE_NOTE, 8, 0, "NOTE: tab\tstays\n", "MPI_Recv\n", MPO_CALL_ID_RECV,
                            ERR_SUCCESS, MPO_SourceLocation("ok.c", 6));
        log.getMsg(hostile);
        log.getMsg(plain);
    }
    const std::string text = readFile(path);
    EXPECT_NE(text.find("7: Error from rank 0(Thread: 0) with  Text: ERROR: bad\\x1B[2J\\r\n\n"
                        "On Call: MPI_Send\\x07\n From: dir/a\\nb\\x01M\xFCller.c line: 5\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Text: NOTE: tab\tstays\n\nOn Call: MPI_Recv\n From: ok.c line: 6\n"), std::string::npos);
    for (char raw : {'\x1b', '\r', '\x07', '\x01'}) EXPECT_EQ(text.find(raw), std::string::npos) << int(raw);
}

// A full disk under the log: said once with the file and the reason.
TEST(LogASCIIFailure, AFailedWriteIsSaidOnce) {
    forgetOutputFailures();
    ::testing::internal::CaptureStderr();
    {
        MPO_LogASCII log("/dev/full");
        MPO_MsgObject error(MPO_MSG_TYPE_ERROR, 1, 0, "ERROR: x\n", ERR_COUNT_NEGATIVE);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(log.getMsg(error), 1);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Teplax: cannot write the log file /dev/full: No space left on device; what follows is lost.\n");
    EXPECT_TRUE(outputLost());
    forgetOutputFailures();
}

TEST(StandardReferences, PathsByTheBufferProtocol) {
    MPO_LogASCII log;  // not opened: the path operations need only the referencer
    log.initMPIStandardReferencer();
    const std::string doc = TEPLAX_TEST_DOC_DIR;
    EXPECT_EQ(log.getLocalDocPath(nullptr, 0), static_cast<int>(doc.size()) + 1);
    const int needed = log.getLocalPathToMPIStandard(ERR_COMM_NULL, nullptr, 0);
    EXPECT_EQ(needed, static_cast<int>(doc.size()) + 24 + 12 + 1);
    std::string buf(static_cast<size_t>(needed), 'x');
    EXPECT_EQ(log.getLocalPathToMPIStandard(ERR_COMM_NULL, &buf[0], needed - 1), needed);
    EXPECT_EQ(buf[0], 'x');
    EXPECT_EQ(log.getLocalPathToMPIStandard(ERR_COMM_NULL, &buf[0], needed), 1);
    EXPECT_STREQ(buf.c_str(), (doc + "/MPI-STANDARD/teplax_err/node10.html").c_str());
    EXPECT_EQ(log.getRelativPathToMPIStandard(ERR_SUCCESS, nullptr, 0), 36);
    EXPECT_EQ(log.relativPathToMPIStandard(170), "/MPI-STANDARD/teplax_err");
    EXPECT_EQ(log.getLocalPathToMPIStandard(LAST_ERR_CODE, nullptr, 0), 1);
    EXPECT_EQ(log.getRelativPathToMPIStandard(LAST_ERR_CODE, nullptr, 0), 0);
    EXPECT_STREQ(g_MPIRefs[112], "/node113.html");
    EXPECT_STREQ(g_MPIRefs[168], "");
}

}  // namespace

namespace {

// The text log writes the note of a traced call straight into its file;
// the entry must be the one that the message record would give, escapes
// included, and a note after the first error must reach the file at once
// as every entry then does.
TEST_F(LogASCIITest, TraceNoteWrittenDirectlyMatchesTheRecordsEntry) {
    struct Case {
        long stamp;
        int rank, thread;
        const char* name;
        const char* file;
        int line;
    } cases[] = {
        {1, 0, 0, "MPI_Init", nullptr, 0},
        {123456789, 7, 2, "MPI_Comm_rank", "app.c", 42},
        {5, 1, 0, "MPI_SEND", "dir/with space/x.c", -3},
        {6, 1, 0, "MPI_Send", "bad\x1b[2Jname.c", 9},
        {7, 1, 0, "MPI_Send", "two\nlines.c", 10},
    };
    const std::string other = path + ".record";
    {
        MPO_LogASCII direct(path), viaRecord(other);
        MPO_MsgObject scratch, record;
        for (const Case& c : cases) {
            const MPO_SourceLocation where(c.file ? c.file : "", c.line);
            EXPECT_EQ(direct.traceCall(scratch, c.stamp, c.rank, c.thread, c.name, MPO_CALL_ID_SEND, where), 1);
            record.initMsgObject(MPO_MSG_TYPE_NOTE, c.stamp, c.rank, "performing", std::string(c.name) + "\n",
                                 MPO_CALL_ID_SEND, ERR_SUCCESS, where);
            record.setThreadRank(c.thread);
            EXPECT_EQ(viaRecord.getMsg(record), 1);
        }
        // After an error every entry reaches the file at once.
        MPO_MsgObject error(MPO_MSG_TYPE_ERROR, 8, 0, "ERROR: x\n", "MPI_Send", MPO_CALL_ID_SEND, ERR_COMM_NULL);
        direct.getMsg(error);
        viaRecord.getMsg(error);
        direct.traceCall(scratch, 9, 0, 0, "MPI_Barrier", MPO_CALL_ID_BARRIER, MPO_SourceLocation());
        EXPECT_NE(readFile(path).find("9: Note from rank 0(Thread: 0) with  Text: performing\nOn Call: MPI_Barrier\n"),
                  std::string::npos);
        record.initMsgObject(MPO_MSG_TYPE_NOTE, 9, 0, "performing", "MPI_Barrier\n", MPO_CALL_ID_BARRIER, ERR_SUCCESS,
                             MPO_SourceLocation());
        record.setThreadRank(0);
        viaRecord.getMsg(record);
    }
    EXPECT_EQ(readFile(path), readFile(other));
    EXPECT_NE(readFile(path).find("bad\\x1"), std::string::npos);
    EXPECT_EQ(readFile(path).find("bad\x1b"), std::string::npos);
    std::remove(other.c_str());
}

}  // namespace
