// The CUBE log sink: the document it builds from messages, its HTML pages,
// the ids of its call tree when the computed ones would collide, and
// application text that must not break the document or the pages. The unit
// tests run as one process, so the log has no ranks and counts nothing; the
// counts are checked by the real runs of tests/mpi/logs.
#include <gtest/gtest.h>

#include "no_channel.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MPO_LogCube.h"
#include "MPO_OutputFile.h"
#include "mpo-debugserver.h"
#include "mpo-envvar.h"
#include "mpo-messenger.h"
#include "mpo_MsgObject.h"

using namespace MPO;

namespace {

const std::string kTrailer = "</table></body></html>\n";
const std::string kRowStart = "<tr><td bgcolor=#FFBBBB>";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path) { return std::filesystem::exists(path); }

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t pos = 0; (pos = text.find(what, pos)) != std::string::npos; pos += what.size()) ++n;
    return n;
}

std::string golden(const std::string& name) {
    const std::string here = __FILE__;
    return readFile(here.substr(0, here.find_last_of('/') + 1) + "golden/" + name);
}

// The document with the two values that depend on the moment and the build
// replaced by those of the golden files.
std::string normalised(std::string doc) {
    doc = std::regex_replace(doc, std::regex("<attr key=\"@date\" value=\"[^\"]*\"/>"),
                             "<attr key=\"@date\" value=\"Thu Jan  1 00:00:00 1970.\n\"/>");
    return std::regex_replace(doc, std::regex("<murl>[^<]*</murl>"), "<murl>file:///usr/local/share/doc/teplax-1.0/</murl>");
}

// A golden document of the CUBE writer's tests as this one-process log
// writes it: the same definitions, but no process, thread or value.
std::string withoutRanks(const std::string& doc) {
    const std::string::size_type locations = doc.find("  <locations>\n");
    std::string out = doc.substr(0, locations) +
                      "  <locations>\n"
                      "    <machine locid=\"0\">\n"
                      "      <name>MPI-Enviroment</name>\n"
                      "      <node locid=\"1\">\n"
                      "        <name>MPI-Processes</name>\n"
                      "      </node>\n"
                      "    </machine>\n"
                      "    <topologies>\n"
                      "    </topologies>\n"
                      "  </locations>\n";
    std::istringstream severity(doc.substr(doc.find("  <severity>\n")));
    for (std::string line; std::getline(severity, line);) {
        if (!line.empty() && line[0] != ' ' && line != "</cube>") continue;  // a value of a thread
        out += line + "\n";
    }
    return out;
}

DebugServer* server() {
    static NoChannel channel;
    static DebugServer* made = [] {
        const int type = LOGFILE_TYPE;
        LOGFILE_TYPE = 3;  // a server without a log of its own
        DebugServer* s = new DebugServer(channel);
        LOGFILE_TYPE = type;
        return s;
    }();
    return made;
}

// The log with its inner parts in reach.
struct Sink : MPO_LogCube {
    Sink() : MPO_LogCube(server(), "TeplaxLog.cube") {}
    using MPO_LogCube::calculateCallTreeId;
    using MPO_LogCube::calculatePerformanceTreeId;

    std::string document() const {
        std::ostringstream os;
        os << cube;
        return os.str();
    }
    // The name of the metric under id, or "-" when there is none.
    std::string metricName(std::uint64_t id) {
        auto* node = metricTree->searchId(id);
        return node != nullptr ? node->getAssociatedObject()->get_name() : "-";
    }
    // The region of the call node under id, and that of its parent.
    std::string regionOf(std::uint64_t id) {
        auto* node = callTree->searchId(id);
        return node != nullptr ? node->getAssociatedObject()->get_callee()->get_name() : "-";
    }
    std::string parentRegionOf(std::uint64_t id) {
        auto* node = callTree->searchId(id);
        return node != nullptr ? node->getAssociatedObject()->get_parent()->get_callee()->get_name() : "-";
    }
};

class LogCubeTest : public ::testing::Test {
protected:
    void SetUp() override {
        char here[PATH_MAX];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        oldDir = here;
        char scratch[] = "/tmp/teplax_cubeXXXXXX";
        ASSERT_NE(mkdtemp(scratch), nullptr);
        dir = scratch;
        ASSERT_EQ(chdir(dir.c_str()), 0);
        LOGFLUSH_TYPE = 0;
    }
    void TearDown() override {
        EXPECT_EQ(chdir(oldDir.c_str()), 0);
        std::filesystem::remove_all(dir);
        LOGFLUSH_TYPE = 0;
    }

    // The call pages that the log made.
    static std::set<std::string> callPages() {
        std::set<std::string> pages;
        for (const auto& entry : std::filesystem::directory_iterator("TEPLAX_HTML")) {
            const std::string name = entry.path().filename().string();
            if (name.compare(0, 11, "MPI_Call_Nr") == 0) pages.insert(name);
        }
        return pages;
    }

    std::string oldDir;
    std::string dir;
};

MPO_MsgObject note(const char* file, int line, MPO_CALL_ID id, const char* call, const std::string& text) {
    return MPO_MsgObject(MPO_MSG_TYPE_NOTE, 1, 0, text, call, id, ERR_SUCCESS, MPO_SourceLocation(file, line));
}

TEST_F(LogCubeTest, FreshLogIsTheWritersGoldenModelFromStartUpOn) {
    Sink log;
    for (const char* page : {"PerformanceRoot", "PerformanceInfos", "PerformanceWarnings", "PerformanceNotes",
                             "PerformanceErrors", "UnkownLocationNotes", "UnkownLocationInfos",
                             "UnkownLocationWarnings", "UnkownLocationErrors"}) {
        EXPECT_TRUE(exists(std::string("TEPLAX_HTML/") + page + ".html")) << page;
    }
    // A job that ends at once still leaves a whole document, and whole pages.
    const std::string before = log.document();
    EXPECT_EQ(readFile("TeplaxLog.cube"), before);
    EXPECT_EQ(count(readFile("TEPLAX_HTML/PerformanceRoot.html"), kTrailer), 1u);
    EXPECT_EQ(log.closeLog(), 0);
    EXPECT_EQ(normalised(readFile("TeplaxLog.cube")), withoutRanks(golden("cube_fresh_log.cube")));
    EXPECT_NE(readFile("TeplaxLog.cube").find("<murl>file://" TEPLAX_TEST_DOC_DIR "/</murl>"), std::string::npos);
    EXPECT_EQ(readFile("TeplaxLog.cube"), before);

    // Closed: nothing more is recorded or written.
    MPO_MsgObject late(MPO_MSG_TYPE_ERROR, 9, -1, "late\n", ERR_IMPLEMENTATION);
    EXPECT_EQ(log.getMsg(late), 0);
    EXPECT_EQ(log.closeLog(), 0);
    EXPECT_EQ(readFile("TeplaxLog.cube"), before);
    EXPECT_EQ(count(readFile("TEPLAX_HTML/PerformanceRoot.html"), kTrailer), 1u);
}

TEST_F(LogCubeTest, MessagesGiveTheWritersGoldenModelAndTheirPages) {
    Sink log;
    EXPECT_EQ(log.calculateCallTreeId(MPO_CALL_ID_SEND, MPO_SourceLocation("src/app", 25)), 12896u);
    EXPECT_EQ(log.calculateCallTreeId(MPO_CALL_ID_SEND, MPO_SourceLocation()), 268435552u);
    EXPECT_EQ(log.calculatePerformanceTreeId(WARN_POSSIBLE_DEADLOCK, MPO_MSG_TYPE_ERROR), 1073741936);
    EXPECT_EQ(log.calculatePerformanceTreeId(WARN_REQUEST_NULL, MPO_MSG_TYPE_WARNING), 95 + 536870912);

    // The messages of the writer's golden model after messages.
    MPO_MsgObject info(MPO_MSG_TYPE_INFORMATION, 0, -1, "The following entries describe all the Environmental variables.\n",
                       ERR_SUCCESS);
    MPO_MsgObject emptyNote(MPO_MSG_TYPE_NOTE, 1, 0, "MPI_Send", MPO_CALL_ID_SEND, ERR_SUCCESS,
                            MPO_SourceLocation("src/app", 25));
    MPO_MsgObject sendNote = note("other/dir/app", 25, MPO_CALL_ID_SEND, "MPI_Send", "performing");
    MPO_MsgObject recvNote(MPO_MSG_TYPE_NOTE, 3, 1, "MPI_Recv", MPO_CALL_ID_RECV, ERR_SUCCESS);
    MPO_MsgObject warning(MPO_MSG_TYPE_WARNING, 4, 0, "WARNING: request\n", "MPI_Send", MPO_CALL_ID_SEND,
                          WARN_REQUEST_NULL, MPO_SourceLocation("src/app", 25));
    warning.setThreadRank(3);
    MPO_MsgObject deadlock(MPO_MSG_TYPE_ERROR, 5, -1, "WARNING: all clients are pending!\n", WARN_POSSIBLE_DEADLOCK);
    const std::string atStart = readFile("TeplaxLog.cube");
    for (MPO_MsgObject* msg : {&info, &emptyNote, &sendNote, &recvNote, &warning}) EXPECT_EQ(log.getMsg(*msg), 1);
    log.sync();
    EXPECT_EQ(readFile("TeplaxLog.cube"), atStart) << "only an Error rewrites the document at flush type 0";
    EXPECT_NE(readFile("TEPLAX_HTML/PerformanceWarnings.html").find("WARNING: request"), std::string::npos)
        << "rows reach the pages at the end of each pass";
    EXPECT_EQ(log.getMsg(deadlock), 1);
    ASSERT_TRUE(exists("TeplaxLog.cube"));
    EXPECT_EQ(readFile("TeplaxLog.cube"), log.document());

    EXPECT_EQ(log.metricName(1073741936), "WARNING - A Deadlock might have appeared !\n");
    EXPECT_EQ(log.metricName(95 + 536870912), "WARNING - Request is MPI_REQUEST_NULL!\n");
    EXPECT_EQ(log.regionOf(12896), "MPI_Send@line: 25");
    EXPECT_EQ(log.parentRegionOf(12896), "app");
    EXPECT_EQ(log.regionOf(268435542), "MPI_Recv");
    EXPECT_EQ(log.parentRegionOf(268435542), "Unknown Location");
    EXPECT_EQ(callPages(), (std::set<std::string>{"MPI_Call_Nr12896_app.html", "MPI_Call_Nr268435542.html"}));

    log.closeLog();
    EXPECT_EQ(normalised(readFile("TeplaxLog.cube")), withoutRanks(golden("cube_after_messages.cube")));

    // Rows: none for a Note without text, all others in their type page,
    // the root page and the page of their call site or text node.
    const struct {
        const char* page;
        size_t rows;
    } pages[] = {
        {"PerformanceRoot", 4},      {"PerformanceInfos", 1},      {"PerformanceWarnings", 1},
        {"PerformanceNotes", 1},     {"PerformanceErrors", 1},     {"UnkownLocationInfos", 1},
        {"UnkownLocationErrors", 1}, {"UnkownLocationNotes", 0},   {"UnkownLocationWarnings", 0},
        {"MPI_Call_Nr12896_app", 2}, {"MPI_Call_Nr268435542", 0},
    };
    for (const auto& p : pages) {
        const std::string page = readFile(std::string("TEPLAX_HTML/") + p.page + ".html");
        EXPECT_EQ(count(page, kRowStart), p.rows) << p.page;
        EXPECT_EQ(count(page, kTrailer), 1u) << p.page;
        EXPECT_EQ(page.substr(page.size() - kTrailer.size()), kTrailer) << p.page;
        // Pages of the CUBE log have no MPI-standard column.
        EXPECT_EQ(count(page, "MPI-Standard Background Information"), 0u) << p.page;
    }
    EXPECT_NE(readFile("TEPLAX_HTML/MPI_Call_Nr12896_app.html").find("Text: WARNING: request<br><br>Call: MPI_Send"),
              std::string::npos);
    EXPECT_NE(readFile("TEPLAX_HTML/UnkownLocationErrors.html").find("Text: WARNING: all clients are pending!<br>"),
              std::string::npos);
}

TEST_F(LogCubeTest, UnknownTypeIsRecordedAsAnImplementationError) {
    Sink log;
    MPO_MsgObject odd(static_cast<MPO_MSG_TYPE>(7), 3, -1, "odd\n", ERR_SUCCESS);
    EXPECT_EQ(log.getMsg(odd), 1);
    EXPECT_EQ(log.metricName(1073741826), "ERROR - Implementation Error in TEPLAX!\n");
    EXPECT_TRUE(exists("TeplaxLog.cube"));
    for (const char* page : {"PerformanceErrors", "UnkownLocationErrors", "PerformanceRoot"}) {
        EXPECT_NE(readFile(std::string("TEPLAX_HTML/") + page + ".html")
                      .find("<td bgcolor=#FFBBFF>Unknown</td>"),
                  std::string::npos);
        EXPECT_NE(readFile(std::string("TEPLAX_HTML/") + page + ".html")
                      .find("Text: ERROR: Unhandled MessageType with id: 7</td>"),
                  std::string::npos)
            << page;
    }
}

// Once per server pass, not once per message.
TEST_F(LogCubeTest, ImmediateFlushRewritesEverythingAtTheEndOfAPass) {
    LOGFLUSH_TYPE = 1;
    Sink log;
    const std::string atStart = readFile("TeplaxLog.cube");
    MPO_MsgObject msg = note("a.c", 3, MPO_CALL_ID_BARRIER, "MPI_Barrier", "performing");
    log.getMsg(msg);
    log.getMsg(msg);
    EXPECT_EQ(readFile("TeplaxLog.cube"), atStart);
    log.sync();
    EXPECT_EQ(readFile("TeplaxLog.cube"), log.document());
    EXPECT_NE(readFile("TeplaxLog.cube"), atStart);
    for (const auto& entry : std::filesystem::directory_iterator("TEPLAX_HTML")) {
        const std::string page = readFile(entry.path().string());
        EXPECT_EQ(page.substr(page.size() - kTrailer.size()), kTrailer) << entry.path();
    }
}

TEST_F(LogCubeTest, DestroyingAnOpenLogClosesIt) {
    {
        Sink log;
        MPO_MsgObject msg = note("a.c", 3, MPO_CALL_ID_BARRIER, "MPI_Barrier", "performing");
        log.getMsg(msg);
    }
    EXPECT_NE(readFile("TeplaxLog.cube").find("<name><![CDATA[MPI_Barrier@line: 3]]></name>"), std::string::npos);
    const std::string page = "TEPLAX_HTML/MPI_Call_Nr" + std::to_string(MPO_CALL_ID_BARRIER | 3 << 9) + "_a.c.html";
    EXPECT_EQ(count(readFile(page), kTrailer), 1u) << page;
}

TEST_F(LogCubeTest, PageDirectoryTakesItsModeFromTheUmask) {
    const struct {
        mode_t umask;
        mode_t mode;
    } cases[] = {{0, 0777}, {022, 0755}, {077, 0700}};
    for (const auto& c : cases) {
        std::filesystem::remove_all("TEPLAX_HTML");
        const mode_t old = umask(c.umask);
        { Sink log; }
        umask(old);
        struct stat st;
        ASSERT_EQ(stat("TEPLAX_HTML", &st), 0);
        // No set-id or sticky bit, whatever the umask.
        EXPECT_EQ(st.st_mode & 07777, c.mode) << std::oct << c.umask;
    }
}

// Where each message's row must land: its text is unique, so the page that
// holds it tells which call node took the message. "FRESH" in a page name
// stands for the first id of the range no computed id reaches.
struct Placed {
    const char* file;  // null: no location
    int line;
    MPO_CALL_ID id;
    std::string page;
};

MPO_MsgObject placedMessage(const Placed& m, const std::string& text) {
    if (m.file == nullptr) return MPO_MsgObject(MPO_MSG_TYPE_NOTE, 1, 0, text, "MPI_X", m.id, ERR_SUCCESS);
    return note(m.file, m.line, m.id, "MPI_X", text);
}

std::string rowText(size_t i) { return "row#" + std::to_string(i) + "#"; }

TEST_F(LogCubeTest, CollidingCallTreeIdsGetNodesOfTheirOwn) {
    const struct {
        const char* what;
        std::vector<Placed> messages;
        const char* freshFile;  // the file whose node takes the fresh id
    } cases[] = {
        {"lines 2^23 apart shift to the same bits",
         {{"src/app", 25, MPO_CALL_ID_SEND, "MPI_Call_Nr12896_app.html"},
          {"src/app", 25 + (1 << 23), MPO_CALL_ID_SEND, "MPI_Call_NrFRESH_app.html"},
          {"lib/app", 25, MPO_CALL_ID_SEND, "MPI_Call_Nr12896_app.html"},
          {"src/app", 25 + (1 << 23), MPO_CALL_ID_SEND, "MPI_Call_NrFRESH_app.html"}},
         nullptr},
        {"a line of 524288 reaches the bit of calls without location",
         {{"app", 524288, MPO_CALL_ID_SEND, "MPI_Call_Nr268435552_app.html"},
          {nullptr, 0, MPO_CALL_ID_SEND, "MPI_Call_NrFRESH.html"},
          {"app", 524288, MPO_CALL_ID_SEND, "MPI_Call_Nr268435552_app.html"},
          {nullptr, 0, MPO_CALL_ID_SEND, "MPI_Call_NrFRESH.html"}},
         nullptr},
        {"a call without location comes first",
         {{nullptr, 0, MPO_CALL_ID_SEND, "MPI_Call_Nr268435552.html"},
          {"app", 524288, MPO_CALL_ID_SEND, "MPI_Call_NrFRESH_app.html"},
          {nullptr, 0, MPO_CALL_ID_SEND, "MPI_Call_Nr268435552.html"},
          {"app", 524288, MPO_CALL_ID_SEND, "MPI_Call_NrFRESH_app.html"}},
         nullptr},
        // (A file name without base name: a message copies no file name
        // for a negative line.)
        {"negative lines keep their sign-extended id and collide with high lines",
         {{"dir/", -1, MPO_CALL_ID_SEND, "MPI_Call_Nr-416_.html"},
          {"dir/", -1, MPO_CALL_ID_SEND, "MPI_Call_Nr-416_.html"},
          {"dir/", (1 << 23) - 1, MPO_CALL_ID_SEND, "MPI_Call_NrFRESH_.html"}},
         nullptr},
        {"a call id equal to its own file's id",
         {{"a", 1 << 23, MPO_CALL_ID_INIT, "MPI_Call_NrFRESH_a.html"},
          {"a", 1 << 23, MPO_CALL_ID_INIT, "MPI_Call_NrFRESH_a.html"}},
         nullptr},
        {"a call id equal to the next file's id",
         {{"a", 1 << 23, MPO_CALL_ID_ABORT, "MPI_Call_Nr2_a.html"},
          {"b", 25, MPO_CALL_ID_SEND, "MPI_Call_Nr12896_b.html"},
          {"a", 1 << 23, MPO_CALL_ID_ABORT, "MPI_Call_Nr2_a.html"},
          {"b", 25, MPO_CALL_ID_SEND, "MPI_Call_Nr12896_b.html"}},
         "b"},
        {"two files with one call site each and the same id",
         {{"a", 25, MPO_CALL_ID_SEND, "MPI_Call_Nr12896_a.html"},
          {"b", 25, MPO_CALL_ID_SEND, "MPI_Call_Nr12896_b.html"}},
         nullptr},
    };
    const std::string fresh = std::to_string(MPO_LogCube::FIRST_FRESH_ID);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all("TEPLAX_HTML");
        std::set<std::string> wanted;
        testing::internal::CaptureStderr();
        {
            Sink log;
            for (size_t i = 0; i < c.messages.size(); ++i) {
                MPO_MsgObject msg = placedMessage(c.messages[i], rowText(i));
                log.getMsg(msg);
            }
            if (c.freshFile != nullptr) {
                // A node of its own under the root, not under the call of the same id.
                EXPECT_EQ(log.regionOf(MPO_LogCube::FIRST_FRESH_ID), c.freshFile);
                EXPECT_EQ(log.parentRegionOf(MPO_LogCube::FIRST_FRESH_ID), "CallTree");
            }
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        for (size_t i = 0; i < c.messages.size(); ++i) {
            std::string page = c.messages[i].page;
            if (page.find("FRESH") != std::string::npos) page.replace(page.find("FRESH"), 5, fresh);
            wanted.insert(page);
            EXPECT_NE(readFile("TEPLAX_HTML/" + page).find(rowText(i)), std::string::npos) << page << " lacks row " << i;
        }
        EXPECT_EQ(callPages(), wanted);
        // Every row stands in exactly one call page.
        size_t rows = 0;
        for (const std::string& p : wanted) rows += count(readFile("TEPLAX_HTML/" + p), kRowStart);
        EXPECT_EQ(rows, c.messages.size());
    }
}

// With more than 512 files a file id reaches the ids of calls: the 608th
// file would be found at the call node of MPI_Send (96) at line 1 (608).
TEST_F(LogCubeTest, ManySourceFilesKeepTheirOwnNodes) {
    const int files = 610;
    {
        Sink log;
        for (int round = 0; round < 2; ++round) {
            for (int k = 1; k <= files; ++k) {
                const std::string name = "f" + std::to_string(k);
                MPO_MsgObject msg = note(name.c_str(), 1, MPO_CALL_ID_SEND, "MPI_Send", rowText(k));
                log.getMsg(msg);
            }
        }
        EXPECT_EQ(log.regionOf(MPO_LogCube::FIRST_FRESH_ID), "f608");
        EXPECT_EQ(log.parentRegionOf(MPO_LogCube::FIRST_FRESH_ID), "CallTree");
        EXPECT_EQ(log.regionOf(607), "f607");
    }
    for (int k = 1; k <= files; ++k) {
        const std::string page = "TEPLAX_HTML/MPI_Call_Nr608_f" + std::to_string(k) + ".html";
        EXPECT_EQ(count(readFile(page), rowText(k)), 2u) << page;
    }
    EXPECT_EQ(callPages().size(), static_cast<size_t>(files));
}

TEST_F(LogCubeTest, HostileFileNameBreaksNeitherDocumentNorPages) {
    const char* path = "dir/<b>&\"q\"]]>z.c";
    {
        Sink log;
        MPO_MsgObject msg(MPO_MSG_TYPE_ERROR, 7, 0, "bad <i>&\n", "MPI_Send]]>", MPO_CALL_ID_SEND, ERR_COUNT_NEGATIVE,
                          MPO_SourceLocation(path, 25));
        log.getMsg(msg);
        log.getMsg(msg);
    }
    const std::string doc = readFile("TeplaxLog.cube");
    EXPECT_NE(doc.find("<name><![CDATA[<b>&\"q\"]]]]><![CDATA[>z.c]]></name>"), std::string::npos);
    EXPECT_NE(doc.find("<name><![CDATA[MPI_Send]]]]><![CDATA[>@line: 25]]></name>"), std::string::npos);
    // The page's name spells out what is not a portable file-name character.
    EXPECT_NE(doc.find("<url>file:./TEPLAX_HTML/MPI_Call_Nr12896_+3Cb+3E+26+22q+22+5D+5D+3Ez.c.html</url>"),
              std::string::npos);
    EXPECT_EQ(system("xmllint --noout TeplaxLog.cube"), 0);

    const std::string page = readFile("TEPLAX_HTML/MPI_Call_Nr12896_+3Cb+3E+26+22q+22+5D+5D+3Ez.c.html");
    EXPECT_EQ(count(page, kRowStart), 2u);
    EXPECT_NE(page.find("<td bgcolor=#FFFFBB>Text: bad &lt;i&gt;&amp;<br><br>Call: MPI_Send]]&gt;</td>"
                        "<td bgcolor=#FFBBFF>dir/&lt;b&gt;&amp;&quot;q&quot;]]&gt;z.c line: 25</td>"),
              std::string::npos);
    for (const char* raw : {"<b>", "<i>"}) EXPECT_EQ(page.find(raw), std::string::npos) << raw;
}

// The files this process holds open.
size_t openFiles() {
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) n += entry.path().empty() ? 0 : 1;
    return n;
}

// Many call sites, few open files: every page is whole at the end all the
// same, and between passes too.
TEST_F(LogCubeTest, CallSitesShareAFewOpenFiles) {
    const size_t before = openFiles();
    const int sites = 300;
    {
        Sink log;
        for (int round = 0; round < 2; ++round) {
            for (int line = 1; line <= sites; ++line) {
                MPO_MsgObject msg = note("many.c", line, MPO_CALL_ID_SEND, "MPI_Send", rowText(line));
                log.getMsg(msg);
            }
            EXPECT_LE(openFiles(), before + MPO_LogCube::OPEN_PAGES + 2);
        }
        log.sync();
        const std::string early = readFile("TEPLAX_HTML/MPI_Call_Nr" + std::to_string(MPO_CALL_ID_SEND | 1 << 9) + "_many.c.html");
        EXPECT_EQ(count(early, rowText(1)), 2u);
        EXPECT_EQ(early.substr(early.size() - kTrailer.size()), kTrailer);
    }
    EXPECT_EQ(openFiles(), before);
    EXPECT_EQ(callPages().size(), static_cast<size_t>(sites));
    for (int line = 1; line <= sites; ++line) {
        const std::string page =
            readFile("TEPLAX_HTML/MPI_Call_Nr" + std::to_string(MPO_CALL_ID_SEND | line << 9) + "_many.c.html");
        EXPECT_EQ(count(page, rowText(line)), 2u) << line;
        EXPECT_EQ(count(page, kTrailer), 1u) << line;
    }
    EXPECT_EQ(count(readFile("TEPLAX_HTML/PerformanceNotes.html"), kRowStart), 2u * sites);
}

// The rows of an Error are in its pages before the server acknowledges it,
// without waiting for the end of the pass; a small document too.
TEST_F(LogCubeTest, AnErrorIsInTheFilesAtOnce) {
    Sink log;
    MPO_MsgObject error(MPO_MSG_TYPE_ERROR, 3, 0, "ERROR: first\n", "MPI_Send", MPO_CALL_ID_SEND, ERR_COUNT_NEGATIVE,
                        MPO_SourceLocation("e.c", 4));
    log.getMsg(error);
    for (const char* page : {"TEPLAX_HTML/PerformanceErrors.html", "TEPLAX_HTML/PerformanceRoot.html",
                             "TEPLAX_HTML/MPI_Call_Nr2144_e.c.html"}) {
        const std::string text = readFile(page);
        EXPECT_NE(text.find("ERROR: first"), std::string::npos) << page;
        EXPECT_EQ(text.substr(text.size() - kTrailer.size()), kTrailer) << page;
    }
    EXPECT_EQ(readFile("TeplaxLog.cube"), log.document());
}

// Names with control characters, line ends and bytes that are not UTF-8:
// the document and the pages stay readable by any XML parser, and the
// page's link still names the page.
TEST_F(LogCubeTest, BytesXmlCannotCarryAreReplaced) {
    const std::string base = "M\xFCller\x01\x1b\n.c";
    {
        Sink log;
        MPO_MsgObject msg(MPO_MSG_TYPE_WARNING, 7, 0, "WARNING: \xFF\x02 text\n", "MPI_Send\x03", MPO_CALL_ID_SEND,
                          WARN_COUNT_ZERO, MPO_SourceLocation("dir/" + base, 25));
        log.getMsg(msg);
    }
    const std::string doc = readFile("TeplaxLog.cube");
    EXPECT_EQ(system("xmllint --noout TeplaxLog.cube"), 0);
    EXPECT_NE(doc.find("<name><![CDATA[M\\xFCller\\x01\\x1B\n.c]]></name>"), std::string::npos);
    EXPECT_NE(doc.find("<name><![CDATA[MPI_Send\\x03@line: 25]]></name>"), std::string::npos);
    EXPECT_NE(doc.find("<url>file:./TEPLAX_HTML/MPI_Call_Nr12896_M+FCller+01+1B+0A.c.html</url>"), std::string::npos);
    const std::string page = readFile("TEPLAX_HTML/MPI_Call_Nr12896_M+FCller+01+1B+0A.c.html");
    EXPECT_NE(page.find("Text: WARNING: \\xFF\\x02 text<br><br>Call: MPI_Send\\x03</td>"
                        "<td bgcolor=#FFBBFF>dir/M\\xFCller\\x01\\x1B\n.c line: 25</td>"),
              std::string::npos)
        << page;
    for (const char* raw : {"\xFC", "\xFF", "\x01", "\x02", "\x1b"}) EXPECT_EQ(page.find(raw), std::string::npos);
}

// What a URL of the document names, decoded.
std::string urlDecoded(const std::string& url) {
    std::string out;
    for (size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size()) {
            out += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += url[i];
        }
    }
    return out;
}

// Page names hold portable file-name characters only, whatever the source
// file's name: a terminal that lists the directory runs no escape sequence,
// names that differ keep pages of their own, a long name still fits the
// file system, and every link of the document names its page.
TEST_F(LogCubeTest, PageNamesArePortableDistinctAndLinked) {
    const std::vector<std::string> bases = {
        "a b.c",
        "a+20b.c",  // what "a b.c" would become if '+' were kept
        "\x1b]0;owned\x07\x1b[2J.c",
        "caf\xC3\xA9.c",
        std::string(300, '\xFF') + "1.c",
        std::string(300, '\xFF') + "2.c",
        std::string(120, 'x') + ".c",
        "..",
    };
    {
        Sink log;
        for (size_t i = 0; i < bases.size(); ++i) {
            const std::string path = "dir/" + bases[i];
            MPO_MsgObject msg = note(path.c_str(), 3, MPO_CALL_ID_SEND, "MPI_Send", rowText(i));
            log.getMsg(msg);
        }
    }
    const std::regex portable("[A-Za-z0-9._+-]+");
    for (const auto& entry : std::filesystem::directory_iterator("TEPLAX_HTML")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(std::regex_match(name, portable)) << name;
        EXPECT_LE(name.size(), 255u) << name;
    }
    EXPECT_EQ(callPages().size(), bases.size());
    EXPECT_TRUE(exists("TEPLAX_HTML/MPI_Call_Nr1632_" + std::string(120, 'x') + ".c.html")) << "a plain name stays";
    EXPECT_TRUE(exists("TEPLAX_HTML/MPI_Call_Nr1632_a+20b.c.html"));
    EXPECT_TRUE(exists("TEPLAX_HTML/MPI_Call_Nr1632_a+2B20b.c.html"));
    EXPECT_TRUE(exists("TEPLAX_HTML/MPI_Call_Nr1632_+1B+5D0+3Bowned+07+1B+5B2J.c.html"));
    // Each call site's link names the page that holds its row.
    const std::string doc = readFile("TeplaxLog.cube");
    const std::regex link("<url>file:\\./(TEPLAX_HTML/MPI_Call_Nr[^<]*)</url>");
    std::set<std::string> linked;
    for (std::sregex_iterator it(doc.begin(), doc.end(), link), end; it != end; ++it) {
        const std::string page = urlDecoded((*it)[1].str());
        EXPECT_EQ(count(readFile(page), kRowStart), 1u) << page;
        linked.insert(page);
    }
    EXPECT_EQ(linked.size(), bases.size());
    for (size_t i = 0; i < bases.size(); ++i) {
        size_t holding = 0;
        for (const std::string& page : linked) holding += readFile(page).find(rowText(i)) != std::string::npos;
        EXPECT_EQ(holding, 1u) << i;
    }
}

// The page directory is opened once: a link put in its place while the log
// runs (the directory moved away) is not written through, neither by new
// pages nor by pages that gave their file back and open it again.
TEST_F(LogCubeTest, APageDirectoryReplacedByALinkLaterIsNotWrittenThrough) {
    ASSERT_EQ(mkdir("elsewhere", 0700), 0);
    forgetOutputFailures();
    testing::internal::CaptureStderr();
    const int sites = static_cast<int>(MPO_LogCube::OPEN_PAGES) + 8;
    {
        Sink log;
        for (int line = 1; line <= sites; ++line) {
            MPO_MsgObject msg = note("early.c", line, MPO_CALL_ID_SEND, "MPI_Send", rowText(line));
            log.getMsg(msg);
        }
        log.sync();
        ASSERT_EQ(rename("TEPLAX_HTML", "moved"), 0);
        ASSERT_EQ(symlink("elsewhere", "TEPLAX_HTML"), 0);
        for (int round = 0; round < 2; ++round) {
            for (int line = 1; line <= sites; ++line) {
                MPO_MsgObject msg = note(round == 0 ? "late.c" : "early.c", line, MPO_CALL_ID_SEND, "MPI_Send",
                                         rowText(line));
                log.getMsg(msg);
            }
        }
        log.sync();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(std::filesystem::is_empty("elsewhere"));
    for (int line = 1; line <= sites; ++line) {
        const std::string tail = std::to_string(MPO_CALL_ID_SEND | line << 9);
        const std::string early = readFile("moved/MPI_Call_Nr" + tail + "_early.c.html");
        EXPECT_EQ(count(early, rowText(line)), 2u) << line;
        EXPECT_EQ(early.substr(early.size() - kTrailer.size()), kTrailer) << line;
        EXPECT_EQ(count(readFile("moved/MPI_Call_Nr" + tail + "_late.c.html"), rowText(line)), 1u) << line;
    }
    EXPECT_FALSE(outputLost());
    ASSERT_EQ(unlink("TEPLAX_HTML"), 0);
}

// A page directory that is a link elsewhere is not written through.
TEST_F(LogCubeTest, APageDirectoryThatIsALinkIsRefused) {
    ASSERT_EQ(mkdir("elsewhere", 0700), 0);
    ASSERT_EQ(symlink("elsewhere", "TEPLAX_HTML"), 0);
    forgetOutputFailures();
    testing::internal::CaptureStderr();
    {
        Sink log;
        MPO_MsgObject msg = note("a.c", 3, MPO_CALL_ID_BARRIER, "MPI_Barrier", "performing");
        log.getMsg(msg);
        log.sync();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "Teplax: refusing to use the page directory TEPLAX_HTML through the symbolic link of that name; the "
                    "pages of the CUBE log are not written.\n");
    EXPECT_TRUE(std::filesystem::is_empty("elsewhere"));
    EXPECT_NE(readFile("TeplaxLog.cube").find("MPI_Barrier@line: 3"), std::string::npos);
    EXPECT_TRUE(outputLost());
    forgetOutputFailures();
    ASSERT_EQ(unlink("TEPLAX_HTML"), 0);
}

}  // namespace
