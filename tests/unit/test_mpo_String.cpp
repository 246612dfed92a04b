// Portable strings and source locations.
#include <gtest/gtest.h>

#include <sstream>

#include "mpo_SourceLocation.h"
#include "mpo_String.h"

using namespace MPO;

namespace {

// The wire form of anything with a save method, here strings and source locations. The result may
// contain zero bytes, so expected values are built with an explicit length.
template <class T>
std::string bytesOf(const T& obj) {
    std::ostringstream os;
    obj.save(os);
    return os.str();
}

TEST(String, SavesItsBytesAndAZero) {
    // The length 4 is needed: built from the bare literal, the expected string would end before
    // the zero byte.
    EXPECT_EQ(bytesOf(MPO_String("abc")), std::string("abc\0", 4));
    EXPECT_EQ(bytesOf(MPO_String()), std::string("\0", 1));
    // The receiver starts with other content, so restore has to replace and not append. The
    // closing zero ends the reading and isn't part of the value.
    MPO_String back("old text");
    std::istringstream in(std::string("abc\0", 4));
    back.restore(in);
    EXPECT_EQ(static_cast<std::string&>(back), "abc");
}

TEST(String, AssignEndsEveryLineAndKeepsLongLines) {
    // A last line without a line end gets one, "a\nb" becoming "a\nb\n", while a text that has one
    // gets no second, and no input gives no line at all. The lines of 300 and 100000 characters
    // must come through whole, whatever size the reading is done in.
    struct { std::string in; std::string out; } cases[] = {
        {"", ""},
        {"a\nb", "a\nb\n"},
        {"one\n" + std::string(300, 'x') + "\nthree\n", "one\n" + std::string(300, 'x') + "\nthree\n"},
        {std::string(100000, 'y'), std::string(100000, 'y') + "\n"},
    };
    for (auto& c : cases) {
        std::stringstream ss(c.in);
        // The old content must vanish for each input, the empty one included.
        MPO_String s("previous");
        s.assign(&ss);
        EXPECT_EQ(static_cast<std::string&>(s), c.out);
    }
}

TEST(SourceLocation, WireAndTextForms) {
    char abc[] = "abc";
    MPO_SourceLocation known(abc, 12);
    // The line comes first as four bytes, lowest byte first, so 12 is 0c 00 00 00; the name and
    // its zero follow, 4 + 3 + 1 = 8 bytes. The literal is split because the a of "abc" is a hex
    // digit and would otherwise be taken into the escape before it.
    EXPECT_EQ(bytesOf(known), std::string("\x0c\x00\x00\x00" "abc\x00", 8));
    std::ostringstream text;
    known.debugout(text);
    EXPECT_EQ(text.str(), "abc line: 12");

    MPO_SourceLocation unknown(abc, 0);
    EXPECT_EQ(bytesOf(unknown), std::string(4, '\0'));
    std::ostringstream u;
    unknown.debugout(u);
    EXPECT_EQ(u.str(), "Unknown");

    // The cast chooses the constructor that takes a pointer. A null name is treated as an empty
    // one: the wire form is the line and a lone zero byte, and getFileName returns "" instead of
    // null.
    MPO_SourceLocation noName(static_cast<char*>(nullptr), 5);
    EXPECT_EQ(bytesOf(noName), std::string("\x05\x00\x00\x00\x00", 5));
    EXPECT_STREQ(noName.getFileName(), "");
}

TEST(SourceLocation, LongNamesAreCutTo127) {
    const std::string name(200, 'n');
    MPO_SourceLocation loc(name, 3);
    const std::string bytes = bytesOf(loc);
    // Four bytes of line, the first 127 characters of the name and the zero: 132 bytes for a name
    // of 200 characters.
    EXPECT_EQ(bytes.size(), 4u + 127 + 1);
    MPO_SourceLocation back;
    std::istringstream in(bytes);
    back.restore(in);
    EXPECT_EQ(std::string(back.getFileName()), std::string(127, 'n'));
}

// A negative line is a known location: copies keep its name, as they keep
// that of a positive one; only line 0 carries none.
TEST(SourceLocation, CopiesKeepTheNameOfEveryKnownLine) {
    MPO_SourceLocation negative(std::string("x.c"), -1);
    EXPECT_TRUE(negative.isValidLocation());
    MPO_SourceLocation copy(negative);
    EXPECT_EQ(copy.getCodeline(), -1);
    EXPECT_STREQ(copy.getFileName(), "x.c");
    MPO_SourceLocation assigned;
    assigned = copy;
    EXPECT_STREQ(assigned.getFileName(), "x.c");
    std::ostringstream echo;
    assigned.debugout(echo);
    EXPECT_EQ(echo.str(), "x.c line: -1");

    MPO_SourceLocation zero(std::string("y.c"), 0);
    EXPECT_FALSE(zero.isValidLocation());
    EXPECT_EQ(bytesOf(zero), std::string(4, '\0'));

    std::string temp = "temp.c";
    MPO_SourceLocation borrowed(temp.c_str(), 9);
    MPO_SourceLocation owned;
    // Assigning has to copy the characters. The text behind the borrowed pointer is changed right
    // afterwards, and the assigned location must still show the old name.
    owned = borrowed;
    temp = "changed";
    EXPECT_STREQ(owned.getFileName(), "temp.c");
}

TEST(SourceLocation, NameWithoutZeroByteEndsCleanly) {
    MPO_SourceLocation back;
    // Seven bytes, the line and three characters, with no zero to end the name. What was read is
    // kept and terminated, but the stream is left failed, which is how a caller learns that the
    // name was cut off.
    std::istringstream in(std::string("\x02\x00\x00\x00" "abc", 7));
    back.restore(in);
    EXPECT_FALSE(in);
    EXPECT_STREQ(back.getFileName(), "abc");
}

}  // namespace
