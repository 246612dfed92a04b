// The HTML log: its rows, the trailer that every flush leaves and the next
// row takes back, and text of the application made safe.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "MPO_LogHTML.h"
#include "mpo-envvar.h"
#include "mpo_MsgObject.h"

using namespace MPO;

namespace {

// Compared byte for byte with the end of the file, so the final newline counts as well.
const std::string kTrailer = "</table></body></html>\n";

// Opens the file separately from the log, so it sees only what the log has already written out. A
// file that can't be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts matches that don't overlap: "aa" in "aaa" gives 1, because the search resumes at index 2.
// `what` must not be empty, or `pos` would never advance.
size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t pos = 0; (pos = text.find(what, pos)) != std::string::npos; pos += what.size()) ++n;
    return n;
}

class LogHTMLTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkstemp replaces the six X in place.
        char name[] = "/tmp/teplax_htmlXXXXXX";
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        // Only the unique name is needed; the log opens the path itself.
        close(fd);
        path = name;
        // A global, so it is set again before each test. With 0, the tests below expect an error
        // row to be on file at once, but check nothing right after a note row.
        LOGFLUSH_TYPE = 0;
    }
    void TearDown() override { std::remove(path.c_str()); }
    std::string path;
};

TEST_F(LogHTMLTest, RowsOfEachOutputType) {
    char file[] = "ring.c";
    {
        // The inner scope destroys the log before the page is read, so the destructor has to
        // finish the file.
        MPO_LogHTML log(path, true);
        MPO_MsgObject text(MPO_MSG_TYPE_INFORMATION, 0, -1, "two\nwords\n", ERR_SUCCESS);
        MPO_MsgObject call(MPO_MSG_TYPE_NOTE, 4, 1, "MPI_Send\n", MPO_CALL_ID_SEND, ERR_SUCCESS, MPO_SourceLocation(file, 9));
        MPO_MsgObject both(MPO_MSG_TYPE_WARNING, 5, 0, "WARNING: x\n", "MPI_Recv", MPO_CALL_ID_RECV, ERR_DATATYPE_NOT_VALID);
        log.getMsg(text);
        log.getMsg(call);
        log.getMsg(both);
    }
    const std::string page = readFile(path);
    // rfind from position 0 can match only at index 0, which makes this a prefix test. The match
    // stops before the date, which changes from run to run.
    EXPECT_EQ(page.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<html>\n<head>\n"
                         "<title>TEPLAX HTML Logfile</title>\n</head>\n<body>\n<p> TEPLAX Logfile, date: ", 0),
              0u);
    EXPECT_NE(page.find(".\n</p>\n<table border=\"0\" width=\"100%\" cellspacing=\"1\" cellpadding=\"1\">\n<tr>\n"
                        "<td bgcolor=#DD9999>Timestamp</td>\n"),
              std::string::npos);
    EXPECT_NE(page.find("<td bgcolor=#99DDDD>MPI-Standard Background Information</td>\n</tr>\n"), std::string::npos);
    // Each newline of a text becomes <br>. A message without a source location shows Unknown, and
    // ERR_SUCCESS leaves the last cell empty.
    EXPECT_NE(page.find("<tr><td bgcolor=#FFBBBB>0</td><td bgcolor=#BBFFBB>Global</td><td bgcolor=#BBFFFF>0</td>"
                        "<td bgcolor=#BBBBFF>Information</td><td bgcolor=#FFFFBB>Text: two<br>words<br></td>"
                        "<td bgcolor=#FFBBFF>Unknown</td><td bgcolor=#BBFFFF></td></tr>\n"),
              std::string::npos);
    // Unlike a text, a call keeps its newline as it is.
    EXPECT_NE(page.find("<td bgcolor=#BBBBFF>Note</td><td bgcolor=#FFFFBB>Call: MPI_Send\n</td>"
                        "<td bgcolor=#FFBBFF>ring.c line: 9</td>"),
              std::string::npos);
    // The first <br> is the newline of the text itself, the second separates text and call.
    EXPECT_NE(page.find("<td bgcolor=#FFFFBB>Text: WARNING: x<br><br>Call: MPI_Recv</td>"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"file://" TEPLAX_TEST_DOC_DIR "/MPI-STANDARD/teplax_err/node27.html\">Infos see MPI-Standard</a>"),
              std::string::npos);
    EXPECT_EQ(count(page, kTrailer), 1u);
    EXPECT_EQ(page.substr(page.size() - kTrailer.size()), kTrailer);
}

TEST_F(LogHTMLTest, WithoutTheStandardColumnSixCells) {
    {
        MPO_LogHTML log(path, false);
        MPO_MsgObject m(MPO_MSG_TYPE_ERROR, 1, 0, "e\n", "MPI_Send", MPO_CALL_ID_SEND, ERR_COMM_NULL);
        log.getMsg(m);
    }
    const std::string page = readFile(path);
    EXPECT_EQ(page.find("MPI-Standard Background Information"), std::string::npos);
    EXPECT_EQ(page.find("Infos see MPI-Standard"), std::string::npos);
    // Six header cells and six for the single row; with the standard column each would have seven.
    EXPECT_EQ(count(page, "<td bgcolor="), 6u + 6u);
}

// Whatever the mix of flushes and closes, the file is a whole page after
// each flush and ends with exactly one trailer.
TEST_F(LogHTMLTest, TrailerAfterEveryMixOfFlushAndClose) {
    // e: error row, n: note row, f: flush, u: unflush
    const char* mixes[] = {"", "n", "e", "ee", "en", "nf", "ff", "efu", "nfnfn", "eunn", "fuf"};
    for (const char* mix : mixes) {
        // Every mix reopens the same path, so the log must start the file anew: after "ee", the
        // mix "en" must again end with two rows, not four.
        MPO_LogHTML log(path, true);
        MPO_MsgObject error(MPO_MSG_TYPE_ERROR, 1, 0, "err\n", "MPI_Send", MPO_CALL_ID_SEND, ERR_COMM_NULL);
        MPO_MsgObject note(MPO_MSG_TYPE_NOTE, 2, 0, "note\n", "MPI_Send", MPO_CALL_ID_SEND, ERR_SUCCESS);
        int rows = 0;
        for (const char* c = mix; *c; ++c) {
            if (*c == 'e') { log.getMsg(error); ++rows; }
            if (*c == 'n') { log.getMsg(note); ++rows; }
            if (*c == 'f') log.flushOfstream();
            if (*c == 'u') log.unflushOfstream();
            // Not checked after n or u, since the trailer may then be missing. In "eunn" the check
            // runs once, after e, and the close has to bring the trailer back.
            if (*c == 'e' || *c == 'f') {
                const std::string now = readFile(path);
                // Needs a file at least as long as the trailer; on a shorter one the subtraction
                // wraps and substr throws.
                EXPECT_EQ(now.substr(now.size() - kTrailer.size()), kTrailer) << mix;
                EXPECT_EQ(count(now, kTrailer), 1u) << mix;
            }
        }
        log.closeLog();
        // A second close must report 0 and, as the count below shows, add no second trailer.
        EXPECT_EQ(log.closeLog(), 0);
        const std::string page = readFile(path);
        EXPECT_EQ(count(page, kTrailer), 1u) << mix;
        EXPECT_EQ(page.substr(page.size() - kTrailer.size()), kTrailer) << mix;
        // Matches data rows only, as the header has a newline between <tr> and its first cell.
        EXPECT_EQ(count(page, "<tr><td bgcolor=#FFBBBB>"), static_cast<size_t>(rows)) << mix;
    }
}

TEST_F(LogHTMLTest, ApplicationTextIsEscaped) {
    const std::string hostile = "<script>alert(\"x&y\")</script>.c";
    {
        MPO_LogHTML log(path, true);
        MPO_MsgObject m(MPO_MSG_TYPE_WARNING, 1, 0, "a <b> & \"c\"\n", "MPI_Send<x>", MPO_CALL_ID_SEND, WARN_COUNT_ZERO,
                        MPO_SourceLocation(hostile, 3));
        log.getMsg(m);
    }
    const std::string page = readFile(path);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;alert(&quot;x&amp;y&quot;)&lt;/script&gt;.c line: 3"), std::string::npos);
    // The application's markup is escaped once, while the <br> tags the log adds itself stay real
    // tags.
    EXPECT_NE(page.find("Text: a &lt;b&gt; &amp; &quot;c&quot;<br><br>Call: MPI_Send&lt;x&gt;"), std::string::npos);
    EXPECT_EQ(MPO_LogHTML::escape("plain text, line 25"), "plain text, line 25");
}

// Control characters (DEL among them) and bytes that are not UTF-8, in a
// file name, a text and a call, are replaced as in the CUBE log, so that an
// HTML parser reads the log; valid UTF-8 stays.
TEST_F(LogHTMLTest, WhatHtmlCannotCarryIsReplaced) {
    {
        MPO_LogHTML log(path, true);
        // A hex escape takes in every hex digit that follows. Here each one ends at a character
        // such as "t", "[" or a backslash; a letter from a to f there would change the byte.
        MPO_MsgObject m(MPO_MSG_TYPE_ERROR, 1, 0, "bad \x02 \xFF \x7ftext\n", "MPI_Send\x1b[1m\x7f", MPO_CALL_ID_SEND,
                        ERR_COUNT_NEGATIVE, MPO_SourceLocation("dir/ctl\x01\x1b[31m\xFC\xC3\xA9\x7f.c", 5));
        log.getMsg(m);
    }
    const std::string page = readFile(path);
    // \xFC can't begin a UTF-8 sequence and becomes visible text, while the valid pair \xC3\xA9
    // right after it stays.
    EXPECT_NE(page.find("Text: bad \\x02 \\xFF \\x7Ftext<br><br>Call: MPI_Send\\x1B[1m\\x7F</td>"
                        "<td bgcolor=#FFBBFF>dir/ctl\\x01\\x1B[31m\\xFC\xC3\xA9\\x7F.c line: 5</td>"),
              std::string::npos)
        << page;
    for (const char* raw : {"\x01", "\x02", "\x1b", "\x7f", "\xFC", "\xFF"})
        EXPECT_EQ(page.find(raw), std::string::npos);
    // The pipeline's status is that of grep, which is 0 as soon as xmllint prints anything, so
    // non-zero means the parser was silent.
    EXPECT_NE(system(("xmllint --html --noout " + path + " 2>&1 | grep -q .").c_str()), 0)
        << "the HTML parser reports something";
}

}  // namespace
