// The files the checker writes: never through a symbolic link, every write
// checked and its first failure said, whole documents replaced in one step.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "MPO_OutputFile.h"

using namespace MPO;

namespace {

// The tests write through MPO_OutputFile, writeWholeFile and replaceFile, then read with an
// ordinary stream what really reached the disk. Each test has its own scratch directory, removed
// with its contents at the end. Messages are captured from stderr and compared. The record behind
// outputLost is shared by all outputs and outlives the object that failed, so the fixture clears
// it before and after every test.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char scratch[] = "/tmp/teplax_outXXXXXX";
        ASSERT_NE(mkdtemp(scratch), nullptr);
        dir = scratch;
        forgetOutputFailures();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        forgetOutputFailures();
    }
    std::string at(const std::string& name) const { return dir + "/" + name; }
    // A link named name to a file that holds "precious".
    std::string plantLink(const std::string& name) {
        // The unnamed stream is closed at the end of this statement, so the content is on disk
        // before the link is made. A second call writes the same target again.
        std::ofstream(at("target")) << "precious";
        EXPECT_EQ(symlink(at("target").c_str(), at(name).c_str()), 0);
        return at(name);
    }
    std::string dir;
};

TEST_F(OutputFileTest, SymbolicLinksAreRefusedAndTheirTargetsKept) {
    const std::string log = plantLink("TeplaxLog.txt");
    const std::string usage = plantLink("Teplax_ress_comm_usage.0.mdg");
    testing::internal::CaptureStderr();
    MPO_OutputFile file;
    EXPECT_FALSE(file.create(log, "log file"));
    // A stream over the refused file can still be used; its bytes go nowhere, and close reports
    // the loss.
    std::ostream os(&file);
    os << "written anyway?";
    EXPECT_FALSE(file.close());
    EXPECT_FALSE(writeWholeFile(usage, "usage file", [](std::ostream& o) { o << "#Time\tResources-Used\n"; }));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Teplax: refusing to create the log file " + log +
                        " through the symbolic link of that name; nothing is written to it."),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("refusing to create the usage file " + usage), std::string::npos) << said;
    EXPECT_EQ(readFile(at("target")), "precious");
    // is_symlink looks at the name itself, so this fails if the link was replaced by a regular
    // file, which the unchanged target alone would not show.
    EXPECT_TRUE(std::filesystem::is_symlink(log));
    EXPECT_TRUE(outputLost());
}

// A full disk: the first failure is said with the reason, once, and what
// follows is dropped without more noise.
TEST_F(OutputFileTest, FirstFailedWriteIsSaidOnceWithItsReason) {
    testing::internal::CaptureStderr();
    {
        // Each entry below has 43 bytes against a buffer of 16, so writes are attempted long
        // before the explicit flush.
        MPO_OutputFile file(16);
        // This Linux device opens normally and refuses every write for lack of space, so the
        // failure comes from writing and not from creating.
        ASSERT_TRUE(file.create("/dev/full", "log file"));
        EXPECT_FALSE(outputLost()) << "nothing is lost while it is buffered";
        std::ostream os(&file);
        for (int i = 0; i < 100; ++i) os << "an entry that does not fit into the buffer\n";
        EXPECT_FALSE(file.flushOut());
        EXPECT_FALSE(file.good());
        EXPECT_FALSE(file.close());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // Comparing the whole output, not searching in it, proves that a hundred entries, a flush and
    // a close gave one message.
    EXPECT_EQ(said, "Teplax: cannot write the log file /dev/full: No space left on device; what follows is lost.\n");
    EXPECT_TRUE(outputLost());

    testing::internal::CaptureStderr();
    MPO_OutputFile missing;
    EXPECT_FALSE(missing.create(at("no/such/dir/TeplaxLog.txt"), "log file"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot create the log file " + at("no/such/dir/TeplaxLog.txt") +
                                                          ": No such file or directory; nothing is written to it."),
              std::string::npos);
}

TEST_F(OutputFileTest, BufferedUntilFlushedAndATailOnlyUntilTheNextBytes) {
    const std::string path = at("page.html");
    MPO_OutputFile file;
    ASSERT_TRUE(file.create(path, "page"));
    std::ostream os(&file);
    os << "<row1>";
    EXPECT_EQ(readFile(path), "") << "no write per entry";
    // The tail is on disk but is not part of the stream: the next bytes take its place, as the
    // read after <row2> shows.
    EXPECT_TRUE(file.flushWithTail("</end>", 6));
    EXPECT_EQ(readFile(path), "<row1></end>");
    os << "<row2>";
    EXPECT_TRUE(file.flushWithTail("</end>", 6));
    EXPECT_EQ(readFile(path), "<row1><row2></end>");
    // Given back between writes, the file goes on where it stopped.
    EXPECT_TRUE(file.release());
    EXPECT_FALSE(file.holdsDescriptor());
    // The descriptor was given back, so this write has to reopen the file and continue behind
    // <row2>, over the tail.
    os << "<row3>";
    EXPECT_TRUE(file.flushOut());
    EXPECT_EQ(readFile(path), "<row1><row2><row3>");
    // A step back over bytes still buffered, and over bytes in the file.
    os << "xyz";
    // The three bytes were never flushed, so stepping back simply drops them from the buffer.
    os.seekp(-3, std::ios::cur);
    os << "</end>";
    EXPECT_TRUE(file.flushOut());
    // Here the six bytes are already in the file as normal output, so <row4> must overwrite them
    // there.
    os.seekp(-6, std::ios::cur);
    os << "<row4>";
    EXPECT_TRUE(file.flushWithTail("</end>", 6));
    EXPECT_EQ(readFile(path), "<row1><row2><row3><row4></end>");
    // Closed, the file ends with the last bytes written: the tail is gone.
    EXPECT_TRUE(file.close());
    // No later bytes cover the tail this time, so close has to cut it off.
    EXPECT_EQ(readFile(path), "<row1><row2><row3><row4>");
    EXPECT_FALSE(outputLost());
}

TEST_F(OutputFileTest, WholeFilesReplaceTheOldInOneStep) {
    const std::string doc = at("TeplaxLog.cube");
    // On failure replaceFile reports through these two which step failed and the errno value.
    const char* action = nullptr;
    int error = 0;
    ASSERT_TRUE(replaceFile(doc, "first", &action, &error));
    EXPECT_EQ(readFile(doc), "first");
    struct stat st;
    ASSERT_EQ(stat(doc.c_str(), &st), 0);
    // A different inode number afterwards shows that a new file took the name, where rewriting in
    // place would keep the number.
    const ino_t before = st.st_ino;
    ASSERT_TRUE(replaceFile(doc, std::string(100000, 'x'), &action, &error));
    ASSERT_EQ(stat(doc.c_str(), &st), 0);
    EXPECT_NE(st.st_ino, before) << "a new file took the name";
    EXPECT_EQ(readFile(doc), std::string(100000, 'x'));
    // Nothing is left beside it.
    size_t files = 0;
    // The comparison adds 1 for each entry other than the document, so a leftover temporary file
    // would be counted.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) files += entry.path() != doc;
    EXPECT_EQ(files, 0u);

    // A link under the name is refused: neither followed nor replaced, and
    // nothing is left beside it.
    const std::string link = plantLink("linked.cube");
    EXPECT_FALSE(replaceFile(link, "mine", &action, &error));
    EXPECT_STREQ(action, "write");
    EXPECT_EQ(error, ELOOP);
    EXPECT_EQ(readFile(at("target")), "precious");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) files += entry.path() != doc;
    EXPECT_EQ(files, 2u) << "the link and its target";

    EXPECT_FALSE(replaceFile(at("no/such/dir/TeplaxLog.cube"), "x", &action, &error));
    EXPECT_STREQ(action, "create");
    EXPECT_EQ(error, ENOENT);
}

TEST_F(OutputFileTest, NewFilesTakeTheirModeFromTheUmask) {
    // The mask belongs to the whole process, so it is put back once both files exist. A mode of
    // 0666 under 027 becomes 0640.
    const mode_t old = umask(027);
    MPO_OutputFile file;
    ASSERT_TRUE(file.create(at("TeplaxLog.txt"), "log file"));
    EXPECT_TRUE(file.close());
    const char* action = nullptr;
    int error = 0;
    ASSERT_TRUE(replaceFile(at("TeplaxLog.cube"), "doc", &action, &error));
    umask(old);
    for (const char* name : {"TeplaxLog.txt", "TeplaxLog.cube"}) {
        struct stat st;
        ASSERT_EQ(stat(at(name).c_str(), &st), 0);
        // The bit mask removes the file type, which st_mode holds beside the permissions.
        EXPECT_EQ(st.st_mode & 07777, 0640u) << name;
    }
}

}  // namespace
